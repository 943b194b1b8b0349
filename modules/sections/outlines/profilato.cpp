// The frame of the steel-profile outlines: the family chosen by the trimmed name, the outline
// moved onto its reference point and rounded as the section stores it, the record's members
// that the families overwrite, the weight per metre.
#include "modules/sections/outlines/profilato.h"

#include <array>
#include <cmath>
#include <string_view>

#include "runtime/text.h"

namespace dunor::sez {

namespace {

enum class Famiglia { Nessuna, Lamiera, I, Saldato, HSD, IPN, U, UAP, L, Ttondi, Tvivi, Rotaia, Tubo, Scatolare };

Famiglia FamigliaDi(const std::string& nome) {
    static constexpr std::array<std::string_view, 15> kLaminati{
        "IPE", "HEA", "HEB", "HEM", "HD", "HEAA", "HEX", "HL", "HP", "IPEA", "IPEO", "IPEX",
        "HUB", "HUC", "HW"};
    static constexpr std::array<std::string_view, 6> kSaldati{"HSA", "HSE", "HSH", "HSL", "HSU", "ISE"};
    for (std::string_view s : kLaminati)
        if (nome == s) return Famiglia::I;
    for (std::string_view s : kSaldati)
        if (nome == s) return Famiglia::Saldato;
    if (nome == "HSD") return Famiglia::HSD;
    if (nome == "IPN") return Famiglia::IPN;
    if (nome == "U" || nome == "UPN") return Famiglia::U;
    if (nome == "UAP") return Famiglia::UAP;
    if (nome == "L") return Famiglia::L;
    if (nome == "T tondi") return Famiglia::Ttondi;
    if (nome == "T vivi") return Famiglia::Tvivi;
    if (ChordeRotaia(nome) > 0) return Famiglia::Rotaia;
    if (nome == "Tubi") return Famiglia::Tubo;
    if (nome == "Scat Quad" || nome == "Scat Rett") return Famiglia::Scatolare;
    DatiLamiera d;
    if (LamieraCatalogo(nome, 0, d)) return Famiglia::Lamiera;
    return Famiglia::Nessuna;
}

// The dimensions without which the family has no outline: an entry the catalogue lacks comes
// as a record of zeros.
bool HaDimensioni(Famiglia f, const ProfiloAcciaio& p) {
    switch (f) {
        case Famiglia::Rotaia: return true;  // the rails carry their own table
        case Famiglia::Tubo: return p.Altezza > 0 && p.SpessoreAnima > 0;
        case Famiglia::HSD:
            return p.Altezza > 0 && LarghezzaAlaSup(p) > 0 && LarghezzaAlaInf(p) > 0 &&
                   p.SpessoreAlaSup > 0 && p.SpessoreAlaInf > 0 && p.SpessoreAnima > 0;
        case Famiglia::Nessuna: return false;
        case Famiglia::Lamiera: return p.SpessoreAnima > 0;
        default: return p.Altezza > 0 && p.Base > 0 && p.SpessoreAnima > 0;
    }
}

double Sei(double v) {
    const double r = std::round(v * 1e6) / 1e6;
    return r == 0 ? 0.0 : r;  // no "-0" in the stored outline
}

}  // namespace

bool FamigliaContornoNota(const std::string& nome) { return FamigliaDi(rt::trim(nome)) != Famiglia::Nessuna; }

EsitoProfilato ContornoProfilato(const ProfiloAcciaio& record, double peso_specifico, const DatiLamiera* lamiera) {
    EsitoProfilato e;
    const std::string nome = NomeProfilo(record);
    const Famiglia f = FamigliaDi(nome);
    if (f == Famiglia::Nessuna || !HaDimensioni(f, record)) {
        e.Messaggio = "Profilo non presente nel catalogo: " + (nome.empty() ? std::string("(senza nome)") : nome);
        return e;
    }
    ProfiloAcciaio p = record;
    ContornoFamiglia c;
    switch (f) {
        case Famiglia::I: c = ContornoIlaminato(p); break;
        case Famiglia::Saldato: c = ContornoIsaldato(p); break;
        case Famiglia::HSD: c = ContornoHSD(p); break;
        case Famiglia::IPN: c = ContornoIPN(p); break;
        case Famiglia::U: c = ContornoU(p); break;
        case Famiglia::UAP: c = ContornoUAP(p); break;
        case Famiglia::L: c = ContornoL(p); break;
        case Famiglia::Ttondi: c = ContornoTtondi(p); break;
        case Famiglia::Tvivi:
            p.SpessoreAla = p.SpessoreAnima;
            c = ContornoTvivi(p);
            break;
        case Famiglia::Rotaia:
            NumeroLati(p) = static_cast<std::int16_t>(ChordeRotaia(nome));
            c = ContornoRotaia(nome);
            // The rail handler brings no area: the weight is that of the outline drawn.
            p.AreaProfilo = AreaConSegno(c.punti);
            break;
        case Famiglia::Tubo:
            NumeroLati(p) = 64;
            c = ContornoTubo(p);
            break;
        case Famiglia::Scatolare:
            NumeroLati(p) = 8;
            p.SpessoreAla = p.SpessoreAnima;
            p.RaggioRaccordo = p.SpessoreAnima / 3;
            RaggioRaccordoAla(p) = p.SpessoreAnima / 6;
            c = ContornoScatolare(p);
            break;
        case Famiglia::Lamiera: {
            DatiLamiera d;
            if (lamiera)
                d = *lamiera;
            else
                LamieraCatalogo(nome, p.SpessoreAnima, d);
            e.Capovolta = LamieraCapovolta(nome);
            const EsitoLamiera l = ContornoLamiera(d, e.Capovolta);
            if (!l.valido) {
                e.Messaggio = l.Messaggio;
                return e;
            }
            if (l.pendenzaScritta) p.PendenzaAla = static_cast<float>(l.PendenzaAla);
            e.Lamiera = true;
            e.LamieraDettagli = {l.AngoloAnima, l.AngoloIrrigAla1, l.AngoloIrrigAla2, l.AngoloIrrigAnima1,
                                 l.AngoloIrrigAnima2, l.LunghezzaAnimaResidua, d.nE, d.nM, d.nW};
            c = {l.punti, {0, 0}};
            break;
        }
        case Famiglia::Nessuna: break;
    }
    e.valido = true;
    e.Riferimento = c.riferimento;
    e.Poligono.reserve(c.punti.size());
    for (const Punto& q : c.punti) e.Poligono.push_back({Sei(q.x - c.riferimento.x), Sei(q.y - c.riferimento.y)});
    e.ProfiloChiuso = nome == "scatolare" || nome == "Scat Rett" || nome == "Scat Quad" || nome == "Tubi";
    e.PesoProfilo = p.AreaProfilo * peso_specifico / 10000;
    e.Profilato = std::move(p);
    return e;
}

}  // namespace dunor::sez
