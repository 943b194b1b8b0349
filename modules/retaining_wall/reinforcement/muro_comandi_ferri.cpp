#include "modules/retaining_wall/reinforcement/muro_comandi_ferri.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "common/bars/comandi_modifica.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

constexpr std::string_view kFi = "ø";

// The whole number at the start of `s`, and s past it.
std::optional<int> intero(std::string_view& s) {
    int v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || p == s.data()) return std::nullopt;
    s.remove_prefix(static_cast<std::size_t>(p - s.data()));
    return v;
}

bool segue(std::string_view& s, std::string_view t) {
    if (s.substr(0, t.size()) != t) return false;
    s.remove_prefix(t.size());
    return true;
}

struct VoceRipartitori {
    std::string* testo;
    double* passo;
};

std::optional<VoceRipartitori> voce(RipartitoriMuro& r, std::string_view tipo) {
    if (tipo == "LabRip1") return VoceRipartitori{&r.TestoRipartitori1, &r.PassoRipartitori1};
    if (tipo == "LabRip2") return VoceRipartitori{&r.TestoRipartitori2, &r.PassoRipartitori2};
    if (tipo == "LabRipFond") return VoceRipartitori{&r.TestoRipartitoriFond, &r.PassoRipartitoriFond};
    if (tipo == "LabRipDent") return VoceRipartitori{&r.TestoRipartitoriDente, &r.PassoRipartitoriDente};
    return std::nullopt;
}

void sposta_x(FerriLongTab& f, int i, double d) {
    for (int k = 1; k <= f.NumVertici(i); ++k) f.XVertice(i, k) = f.XVertice(i, k) + d;
    f.XEtichettaFi(i) = f.XEtichettaFi(i) + d;
    f.XEtichettaPos(i) = f.XEtichettaPos(i) + d;
}

void sposta_y(FerriLongTab& f, int i, double d, bool attesa) {
    for (int k = 1; k <= f.NumVertici(i); ++k) f.YVertice(i, k) = f.YVertice(i, k) + d;
    f.YEtichettaFi(i) = f.YEtichettaFi(i) + d;
    f.YEtichettaPos(i) = f.YEtichettaPos(i) + d;
    // The stem bars' two starter-count labels go with them.
    if (attesa) {
        f.YEtichettaFe1(i) = f.YEtichettaFe1(i) + d;
        f.YEtichettaFe2(i) = f.YEtichettaFe2(i) + d;
    }
}

}  // namespace

std::optional<TestoRipartitore> LeggiTestoRipartitore(std::string_view s) {
    TestoRipartitore t;
    const auto n1 = intero(s);
    if (!n1 || !segue(s, "+")) return std::nullopt;
    const auto n2 = intero(s);
    if (!n2 || *n2 != *n1 || !segue(s, kFi)) return std::nullopt;
    const auto fi = intero(s);
    if (!fi || !segue(s, "/")) return std::nullopt;
    const auto passo = intero(s);
    if (!passo || s != " cm") return std::nullopt;
    t.numero = *n1;
    t.diametro = *fi;
    t.passo = *passo;
    return t;
}

std::string ScriviTestoRipartitore(const TestoRipartitore& t) {
    const std::string n = std::to_string(t.numero);
    return n + "+" + n + std::string(kFi) + std::to_string(t.diametro) + "/" + rt::number_text(t.passo) + " cm";
}

EsitoRipartitori EseguiRipartitori(RipartitoriMuro& r, std::string_view tipo, std::string_view w, int fi_min,
                                   int fi_max) {
    const bool fi = w == "Rip_AumentaFi" || w == "Rip_DiminuisceFi";
    const bool num = w == "Rip_AumentaNum" || w == "Rip_DiminuisceNum";
    const bool passo = w == "Rip_AumentaPasso" || w == "Rip_DiminuiscePasso";
    if (!fi && !num && !passo) return EsitoRipartitori::Ignota;
    const auto v = voce(r, tipo);
    if (!v) return EsitoRipartitori::Ridisegna;
    auto t = LeggiTestoRipartitore(*v->testo);
    if (!t) return EsitoRipartitori::Ridisegna;
    if (w == "Rip_AumentaFi" && t->diametro + 2 <= fi_max) t->diametro += 2;
    if (w == "Rip_DiminuisceFi" && t->diametro - 2 >= fi_min) t->diametro -= 2;
    if (w == "Rip_AumentaNum") t->numero = std::min(t->numero + 1, 10);
    if (w == "Rip_DiminuisceNum") t->numero = std::max(t->numero - 1, 1);
    if (w == "Rip_AumentaPasso") t->passo = std::min(t->passo + 1, 30.0);
    if (w == "Rip_DiminuiscePasso") t->passo = std::max(t->passo - 1, 5.0);
    *v->testo = ScriviTestoRipartitore(*t);
    if (passo) *v->passo = t->passo;
    if (tipo == "LabRip2") {
        r.ArmaturaRipartizione = *v->testo;
        if (passo) r.PassoRipartitoriMensolaAerea = t->passo;
    }
    return passo ? EsitoRipartitori::Passo : EsitoRipartitori::Testo;
}

bool CentraFerroMuro(FerriLongTab& f, int i, const GeometriaCentraMuro& g) {
    const std::string tipo = rt::trim(f.TipoFerro(i).str());
    const int n = f.NumVertici(i);
    // A bar with fewer vertices than its kind's reference needs stays where it is.
    const int servono = tipo == "dir_sup" ? 4 : (tipo == "pie_des" || tipo == "fer_den" || tipo == "fer_aeI" || tipo == "fer_aeE") ? 2 : 1;
    if (n < servono || n > f.VerticiMax()) return false;
    const double fondazione = g.LarghezzaFondazione / 2 + g.MargineArmFondazione;
    const double testa = g.MargineArmMensola + g.AltezzaFondCentro + g.AltezzaMuro;
    if (tipo == "dir_sup") {
        sposta_x(f, i, fondazione - (f.XVertice(i, 1) + f.XVertice(i, 4)) / 2);
    } else if (tipo == "dir_inf") {
        sposta_x(f, i, fondazione - (f.XVertice(i, 1) + f.XVertice(i, n)) / 2);
    } else if (tipo == "fer_den") {
        const double T = g.PosizioneSperone + g.MargineArmFondazione +
                         g.Copriferro * std::tan((std::numbers::pi / 2 - g.AngoloSperone) / 2);
        sposta_x(f, i, T - (f.XVertice(i, 1) + f.XVertice(i, 2)) / 2);
    } else if (tipo == "dir_sin" || tipo == "dir_des") {
        sposta_y(f, i, testa - g.Copriferro - f.YVertice(i, n), true);
    } else if (tipo == "pie_des") {
        sposta_y(f, i, g.MargineArmMensola + g.AltezzaFondCentro + 0.4 * g.AltezzaMuro - f.YVertice(i, n - 1), true);
    } else if (tipo == "fer_aeI") {
        sposta_y(f, i, testa - g.PosizioneMensolaAerea - g.Copriferro - f.YVertice(i, 2), false);
    } else if (tipo == "fer_aeE") {
        sposta_y(f, i, testa - g.PosizioneMensolaEs - g.Copriferro - f.YVertice(i, 2), false);
    } else {
        return false;
    }
    return true;
}

EsitoParolaFerro EseguiParolaFerroMuro(StatoArmature& a, RipartitoriMuro& r, const GeometriaCentraMuro& g,
                                       std::string_view w, const LimitiFerriMuro& lim,
                                       const std::function<void(const std::string&, int)>& aggiorna) {
    switch (EseguiRipartitori(r, a.TipoSelezione, w, lim.FiMinRipart, lim.DiametroMassimo)) {
        case EsitoRipartitori::Ignota: break;
        case EsitoRipartitori::Passo: return EsitoParolaFerro::RidisegnaSezione;
        default: return EsitoParolaFerro::Ridisegna;
    }
    if (w.substr(0, 5) == "Staf_") return EsitoParolaFerro::Nessuna;
    if (w.substr(0, 5) != "Long_") return EsitoParolaFerro::Ignota;
    const int i = a.FerroSel;
    const bool selezionato = a.TipoSelezione == "Long" && i >= 1 && i <= a.NumFerri;
    if (w == "Long_AllineaAssiPil") return EsitoParolaFerro::Nessuna;
    if (w == "Long_Duplica") return selezionato ? EsitoParolaFerro::Duplica : EsitoParolaFerro::Nessuna;
    // The beams' centring works on spans and columns: the wall's bars have support lines instead.
    if (w == "Long_CentraAppog") {
        if (!selezionato || !CentraFerroMuro(a.Ferri, i, g)) return EsitoParolaFerro::Nessuna;
        if (aggiorna) aggiorna(rt::trim(a.Ferri.TipoFerro(i).str()), i);
        return EsitoParolaFerro::Ridisegna;
    }
    const LimitiModifica limiti{lim.FiMinPrinc, lim.DiametroMassimo, 5, 0};
    AzioniModifica azioni;
    azioni.EliminaSel = [] { return true; };  // the window deletes
    if ((w == "Long_AumentaNum" || w == "Long_DiminuisceNum") && aggiorna)
        azioni.AggiornaValori = [&aggiorna](const std::string& tipo, int riga) { aggiorna(rt::trim(tipo), riga); };
    switch (EseguiModifica(a, 0, GeometriaModifica{}, w, 0, limiti, azioni)) {
        case EsitoModifica::Ignota: return EsitoParolaFerro::Ignota;
        case EsitoModifica::Nessuna: return EsitoParolaFerro::Nessuna;
        case EsitoModifica::Eliminata: return EsitoParolaFerro::Elimina;
        case EsitoModifica::Dialogo: return EsitoParolaFerro::Dialogo;
        case EsitoModifica::Modificata: return EsitoParolaFerro::Ridisegna;
    }
    return EsitoParolaFerro::Nessuna;
}

}  // namespace dunor
