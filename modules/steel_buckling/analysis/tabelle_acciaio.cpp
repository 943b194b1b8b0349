#include "modules/steel_buckling/analysis/tabelle_acciaio.h"

#include "runtime/files.h"
#include "runtime/records.h"
#include "runtime/text.h"

namespace dunor {

ProfiloElemento ElementoDaRecord(const RecordProfiloAcciaio& r) {
    const auto& v = r.Valori;
    ProfiloElemento e;
    e.Nome = r.Nome;
    e.Altezza = v[kValH];
    e.Base = v[kValB];
    e.SpessoreAnima = v[kValTw];
    e.SpessoreAla = v[kValTf];
    e.Area = v[kValArea];
    e.DistBaricentroX = v[kValXG];
    e.DistBaricentroY = v[kValYG];
    e.InerziaX = v[kValIx];
    e.InerziaY = v[kValIy];
    e.RaggioX = v[kValIx_r];
    e.RaggioY = v[kValIy_r];
    e.RaggioMin = v[kValIMin];
    e.DistBaricentroV = v[kValVG];
    e.InerziaPrinc1 = v[kValI1];
    e.InerziaPrinc2 = v[kValI2];
    return e;
}

std::optional<double> CercaOmega(const std::filesystem::path& file, char curva, int chiave, std::string& errore) {
    const auto byte = LeggiFileRecord(file, kRecordOmega, errore);
    if (!byte) return std::nullopt;
    std::optional<double> omega;
    for (std::size_t p = 0; p < byte->size(); p += kRecordOmega) {
        rt::RecordReader r(std::string_view(*byte).substr(p, kRecordOmega));
        const std::string lettera = r.text(1);
        const int lambda = r.i16();
        const float w = r.f32();
        if (!lettera.empty() && lettera[0] == curva && lambda == chiave) omega = w;
    }
    return omega;
}

std::vector<RigaCrit> LeggiCrit(const std::filesystem::path& file, std::string& errore) {
    std::vector<RigaCrit> righe;
    const auto byte = LeggiFileRecord(file, kRecordCrit, errore);
    if (!byte) return righe;
    for (std::size_t p = 0; p < byte->size(); p += kRecordCrit) {
        rt::RecordReader r(std::string_view(*byte).substr(p, kRecordCrit));
        RigaCrit c;
        for (float& x : c.Chi) x = r.f32();
        c.LambdaRel = r.f32();
        righe.push_back(c);
    }
    return righe;
}

}  // namespace dunor
