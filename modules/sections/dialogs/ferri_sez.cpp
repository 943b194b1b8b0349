#include "modules/sections/dialogs/ferri_sez.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "modules/sections/dialogs/frm_sez_tipo.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor::sez {

std::string TestoStrato(const StratoFerri& s) {
    auto area = [](int n, int d) { return n > 0 && d > 0 ? n * std::numbers::pi * (d / 10.0) * (d / 10.0) / 4 : 0.0; };
    const double a = area(s.NumFerri1, s.Diametro1) + area(s.NumFerri2, s.Diametro2);
    return rt::trim(s.TestoFerri) + "  (" + rt::format_number(a, "0.00") + " cm²)";
}

void ModelloFerriSez::Attiva(const ValoriFerriSez& v, const SezionePerFerri& s) {
    v_ = v;
    sezione_ = s;
    diametri_ = DiametriAcciaio(s.TipoAcciaio);
    // A stored index past the grade's list takes its last item.
    for (int* i : {&v_.IndFiSupMin, &v_.IndFiInfMin, &v_.IndFiSup1, &v_.IndFiInf1, &v_.IndFiSup2, &v_.IndFiInf2})
        *i = IndiceDiametro(s.TipoAcciaio, *i);
    // Every lock flag for every bar of the layer.
    v_.BloccatoSup.resize(static_cast<std::size_t>(std::max(0, v_.FerriSup.NumeroFerri())), false);
    v_.BloccatoInf.resize(static_cast<std::size_t>(std::max(0, v_.FerriInf.NumeroFerri())), false);
    copia_ = v_;
    testo_sup_ = TestoStrato(v_.FerriSup);
    testo_inf_ = TestoStrato(v_.FerriInf);
}

std::string ModelloFerriSez::ValutaStrato(bool sup, const sez::Conferma& conferma) {
    ValoriFerriSez& v = v_;
    StratoFerri& s = sup ? v.FerriSup : v.FerriInf;
    std::string& testo = sup ? testo_sup_ : testo_inf_;
    const int modo = sup ? v.ModoFerriSup : v.ModoFerriInf;
    auto diametro = [this](int i) {
        return diametri_.empty() ? 0 : diametri_[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(diametri_.size()) - 1))];
    };
    if (modo == 0) {
        if (sezione_.poligono.empty()) return testo = TestoStrato(s);
        const BasiSezione basi = BasiSez(sezione_.poligono, v.CopriferroSup, v.CopriferroInf);
        DatiValutaFerri d;
        d.AreaFer = sup ? v.AreaFeSup : v.AreaFeInf;
        d.BaseSez = sup ? basi.BaseSup : basi.BaseInf;
        d.Copriferro = sup ? v.CopriferroSup : v.CopriferroInf;
        d.chkValore = sup ? v.FiUnicoSup : v.FiUnicoInf;
        d.FiMinPrinc = diametro(sup ? v.IndFiSupMin : v.IndFiInfMin);
        d.Lato = sup ? "Sup" : "Inf";
        d.NumFe1Prec = sup ? copia_.NumFeAreaSup1 : copia_.NumFeAreaInf1;
        d.NumFe2Prec = sup ? copia_.NumFeAreaSup2 : copia_.NumFeAreaInf2;
        const EsitoValutaFerri e = ValutaFerri(d, s, conferma);
        if (e.applicato) {
            (sup ? v.NumFeAreaSup1 : v.NumFeAreaInf1) = e.NumFeArea1;
            (sup ? v.NumFeAreaSup2 : v.NumFeAreaInf2) = e.NumFeArea2;
        }
        // The text tells the layer as it stands: after a No, the bars it still has.
        return testo = TestoStrato(s);
    }
    const int n1 = sup ? v.NumFeSup1 : v.NumFeInf1, n2 = sup ? v.NumFeSup2 : v.NumFeInf2;
    const int d1 = diametro(sup ? v.IndFiSup1 : v.IndFiInf1), d2 = diametro(sup ? v.IndFiSup2 : v.IndFiInf2);
    StratoPerNumero(s, n1, d1, n2, d2, false);
    (sup ? v.BloccatoSup : v.BloccatoInf).assign(static_cast<std::size_t>(s.NumeroFerri()), false);
    return testo = TestoStrato(s);
}

std::vector<std::string> ModelloFerriSez::Conferma(const sez::Conferma& conferma) {
    ValutaStrato(false, conferma);
    ValutaStrato(true, conferma);
    if (v_.EscludiFerri == 1 || sezione_.poligono.size() < 3) return {};
    // The bars as the window will lay them after OK: every lock cleared.
    const BasiSezione basi = BasiSez(sezione_.poligono, v_.CopriferroSup, v_.CopriferroInf);
    DatiFerriSez d;
    d.CopriferroSup = v_.CopriferroSup;
    d.CopriferroInf = v_.CopriferroInf;
    d.ArmaturaPerimetrale = v_.ArmaturaPerimetrale;
    d.OttimizzaRettangolare = v_.OttimizzaRettangolare;
    d.TipoSezione = sezione_.TipoSezione;
    StratoFerri sup = v_.FerriSup, inf = v_.FerriInf;
    return FerriSez(sezione_.poligono, basi, d, sup, inf).problemi;
}

void ModelloFerriSez::Annulla() {
    v_ = copia_;
    testo_sup_ = TestoStrato(v_.FerriSup);
    testo_inf_ = TestoStrato(v_.FerriInf);
}

void FiltroTastoFerri(CasellaFerri casella, const std::string& testo, int& KeyAscii) {
    if (KeyAscii == 13) {
        KeyAscii = 0;
        return;
    }
    if (KeyAscii == '.' || KeyAscii == ',') {
        if (casella == CasellaFerri::Numero) KeyAscii = 0;
        else KeyAscii = testo.find(',') == std::string::npos ? ',' : 0;
        return;
    }
    if (KeyAscii == '-' && casella != CasellaFerri::Area) KeyAscii = 0;
}

std::optional<int> ContoFerri(const std::string& testo) {
    const auto v = rt::try_number(rt::trim(testo), ',');
    if (!v || *v < 0 || *v != std::floor(*v) || *v > 1000) return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<double> AreaCasella(const std::string& testo) {
    const std::string t = rt::trim(testo);
    if (auto v = rt::try_number(t, ',')) return *v;
    if (auto v = rt::try_number(t, '.')) return *v;
    return std::nullopt;
}

double CopriferroCasella(const std::string& testo) { return NumeroVirgola(rt::trim(testo)); }

}  // namespace dunor::sez
