#include "modules/sections/analysis/flessione_slu.h"

#include <algorithm>
#include <optional>

#include "common/sections/sezione_poligonale.h"
#include "modules/sections/analysis/geo_masse.h"

namespace dunor::sez {

SezioneSLU SezionePerSLU(const DatiFlessioneSLU& d) {
    SezioneSLU s;
    if (d.contorno.size() < 3) {
        s.messaggio = "Il contorno della sezione deve avere almeno tre vertici.";
        return s;
    }
    const ProprietaGeometriche g = GeoMasse(d.contorno);
    if (g.esito != EsitoGeometria::Calcolata) {
        s.messaggio = g.messaggio.empty() ? kMsgEquilibrio : g.messaggio;
        return s;
    }
    const Contorno c = CopiaOraria(d.contorno);
    s.YMax = s.YMin = c[0].y;
    for (const Punto& p : c) s.YMax = std::max(s.YMax, p.y), s.YMin = std::min(s.YMin, p.y);
    s.Altezza = s.YMax - s.YMin;
    s.XBaricentroSez = g.XBaricentro;
    s.YBaricentroSez = g.YBaricentro;
    SezionePoligonale& sp = s.sezione;
    for (const Punto& p : c) {
        sp.XPoligono.push_back(p.x);
        sp.YPoligono.push_back(p.y);
    }
    sp.FerriInf = d.FerriInf;
    sp.FerriSup = d.FerriSup;
    sp.EscludiFerri = d.EscludiFerri;
    sp.ArmaturaPerimetrale = d.ArmaturaPerimetrale;
    sp.TipoSezione = d.TipoSezione;
    sp.XBaricentroSez = g.XBaricentro;
    sp.YBaricentroSez = g.YBaricentro;
    s.valida = true;
    return s;
}

namespace {

EsitoFlessioneSLU Vuoto(std::vector<std::string> m) {
    EsitoFlessioneSLU e;
    e.messaggi = std::move(m);
    return e;
}

}  // namespace

EsitoFlessioneSLU FlessioneSLU(const DatiFlessioneSLU& d, const StatoMateriali& m) {
    std::vector<std::string> msg;
    const SezioneSLU sc = SezionePerSLU(d);
    if (!sc.valida) return Vuoto({sc.messaggio});
    if (!d.SezioneSimmetrica) msg.push_back(kMsgNonSimmetrica);
    const double h = sc.Altezza, ymax = sc.YMax, ymin = sc.YMin;
    struct { double XBaricentro, YBaricentro; } g{sc.XBaricentroSez, sc.YBaricentroSez};
    const double N = d.N, M = d.M;
    const EsitoSLU_SezioneGenerica r = CalcolaSLU_SezioneGenerica(sc.sezione, m, N, M, h);
    const std::optional<double>& x = r.x;
    if (!r.Valido || !x || (N == 0 && M == 0)) {
        // No equilibrium, or nothing to check: the frame is cleared, the solver's word kept.
        msg.push_back(!r.Messaggio.empty() ? r.Messaggio : std::string(kEquilibrioNonIndividuato));
        return Vuoto(msg);
    }
    EsitoFlessioneSLU e;
    e.messaggi = msg;
    e.YAsseNeutro = *x;
    e.Altezza = h;
    e.XBaricentroSez = g.XBaricentro;
    e.YBaricentroSez = g.YBaricentro;
    e.GradoSicurezza = r.GradoSicurezza;
    e.MomentoUltimo = r.MomentoUltimo;
    e.SforzoNormaleUltimo = r.SforzoNormaleUltimo;
    e.SigmaCls = r.SigmaCls;
    e.SigmaAcciaioTeso = r.SigmaAcciaioTeso;
    const double xa = *x;
    if (M > 0 || (M == 0 && N > 0)) {
        e.LatoCompresso = M == 0 ? "+" : "sup";
        e.EpsClsSup = r.EpsCls, e.EpsClsInf = r.EpsClsOpposto;
        e.EpsAccSup = r.EpsAcciaio, e.EpsAccInf = r.EpsAcciaioTeso;
    } else if (M < 0) {
        e.LatoCompresso = "inf";
        e.EpsClsSup = r.EpsClsOpposto, e.EpsClsInf = r.EpsCls;
        e.EpsAccSup = r.EpsAcciaioTeso, e.EpsAccInf = r.EpsAcciaio;
    } else {
        e.LatoCompresso = "-";
        e.EpsClsSup = e.EpsClsInf = e.EpsAccSup = e.EpsAccInf = -r.EpsCls;
    }
    const char* asse = "(asse neutro)";
    const char* compressa = kSezioneTuttaCompressa;
    const char* tesa = kSezioneTuttaTesa;
    auto imposta = [&](const char* c16, bool y, const char* c18, double v18, const char* c19, double v19,
                       const char* c20) {
        e.Didascalia16 = c16, e.MostraY = y;
        e.Didascalia18 = c18, e.Valore18 = v18;
        e.Didascalia19 = c19, e.Valore19 = v19;
        e.Didascalia20 = c20;
    };
    const char* mn = "Grado di sicurezza (M/N=cost)";
    if (N == 0 && M > 0) imposta(asse, true, "c sup", e.EpsClsSup, "s inf", e.EpsAccInf, "Grado di sicurezza (N=cost)");
    else if (N == 0 && M < 0) imposta(asse, true, "s sup", e.EpsAccSup, "c inf", e.EpsClsInf, "Grado di sicurezza (N=cost)");
    else if (M == 0 && N > 0) imposta(compressa, false, "c sup", e.EpsClsSup, "c inf", e.EpsClsInf, "Grado di sicurezza (M=cost)");
    else if (M == 0 && N < 0) imposta(tesa, false, "s sup", e.EpsAccSup, "s inf", e.EpsAccInf, "Grado di sicurezza (M=cost)");
    else if (M > 0 && N > 0) {
        if (xa >= h) imposta(compressa, false, "c sup", e.EpsClsSup, "c inf", e.EpsClsInf, mn);
        else imposta(asse, true, "c sup", e.EpsClsSup, "s inf", e.EpsAccInf, mn);
    } else if (M < 0 && N > 0) {
        if (xa >= h) imposta(compressa, false, "c sup", e.EpsClsSup, "c inf", e.EpsClsInf, mn);
        else imposta(asse, true, "s sup", e.EpsAccSup, "c inf", e.EpsClsInf, mn);
    } else if (M > 0 && N < 0) {
        if (xa >= h) {
            e.SoloGradoSicurezza = true;
            e.Didascalia20 = mn;
            e.messaggi.push_back("errore");
        } else if (xa < 0) imposta(tesa, false, "c sup", e.EpsClsSup, "c inf", e.EpsClsInf, mn);
        else imposta(asse, true, "c sup", e.EpsClsSup, "s inf", e.EpsAccInf, mn);
    } else {  // M < 0, N < 0
        if (xa < 0) imposta(tesa, false, "c sup", e.EpsClsSup, "c inf", e.EpsClsInf, mn);
        else imposta(asse, true, "s sup", e.EpsAccSup, "c inf", e.EpsClsInf, mn);
    }
    // Vertex stresses: the compressed concrete stress above the neutral axis of a positive
    // moment (below it for a negative one), 0 elsewhere.
    for (const Punto& p : d.contorno) {
        const bool compresso = M >= 0 ? p.y >= ymax - xa : p.y <= ymin + xa;
        e.TensioneVertice.push_back(compresso ? r.SigmaCls : 0.0);
    }
    e.valido = true;
    return e;
}

}  // namespace dunor::sez
