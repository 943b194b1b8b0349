// Chapter 2 of the lateral cantilever's limit-state report.
#include "modules/lateral_cantilever/report/sbalzo_lat_verifiche_sl.h"

#include <cmath>

#include "runtime/numbers.h"

namespace dunor {

TaglioContrappesoSbalzoLat VerificaTaglioContrappesoSbalzoLat(double V, double VRd, double VRsd, double VRcd) {
    TaglioContrappesoSbalzoLat t;
    t.Rsd = V > VRsd;
    t.Rcd = V > VRcd;
    t.Rd = V > VRd && (t.Rsd || t.Rcd);
    return t;
}

namespace relazione {

namespace {

// "Asse neutro (x/d = r < lim)": r of the depth x over d; a member without an effective depth
// cannot pass.
void asse_neutro(ScrittoreSbalzoLat& w, double x, double d) {
    const double lim = w.m.RapportoAsseNeutroLim;
    const bool calcolabile = d > 0;
    const double rapporto = calcolabile ? x / d : 0;
    w.controllo(!calcolabile || rapporto > lim, [&] {
        const std::string r = calcolabile ? w.F(rapporto, "0.00") : std::string(kNonCalcolabileSbalzoLat);
        w.riga(525, "Asse neutro (x/d = " + r + w.segno + w.F(lim, "0.00") + ")\t[cm] " + w.F(x, "0.0"));
    });
}

void contrappeso(ScrittoreSbalzoLat& w) {
    const RisultatiSbalzoLat& r = w.r;
    const DatiSbalzoLat& d = w.d;
    const MaterialiCalcolo& m = w.m;
    w.contrappeso_forze();

    w.corsivo_riga("Verifiche SLU:");
    asse_neutro(w, r.AsseNeutroTrave, d.AltezzaSolaio - d.Copriferro);
    w.controllo(std::fabs(r.MomentoTraveContrappeso) > std::fabs(r.MomentoUltimoTrave), [&] {
        w.riga_pedice(w.ts(513), "Momento resistente ultimo (M", "Rd", w.Um() + w.W(std::fabs(r.MomentoUltimoTrave)));
    });
    const double V = r.TaglioTraveContrappeso;
    const TaglioContrappesoSbalzoLat t = VerificaTaglioContrappesoSbalzoLat(V, r.VRdTrave, r.VRsdTrave, r.VRcdTrave);
    const auto taglio = [&](bool fallisce, const char* et, const char* ped, double v, int dopo) {
        w.controllo(fallisce, [&] { w.riga_pedice(w.ts(529), et, ped, w.U() + w.W(v), dopo); });
    };
    taglio(t.Rd, "Resistenza a taglio del solo cls (V", "Rd", r.VRdTrave, 1);
    taglio(t.Rsd, "Resistenza del cls con armatura a taglio (V", "Rsd", r.VRsdTrave, 1);
    taglio(t.Rcd, "Resistenza sezione con armatura a taglio (V", "Rcd", r.VRcdTrave, 2);

    w.corsivo_riga("Verifica stato limite di limitazione delle tensioni");
    const auto tensione = [&](const char* et, const char* ped, double s, double lim, int dopo) {
        w.controllo(s > lim, [&] {
            w.tab(w.ts(497));
            w.testo(et);
            w.simbolo("s");
            w.pedice(ped);
            w.testo(")\t" + w.Ucm2() + w.F(s, "0.0") + w.segno + rt::number_text(lim));
            w.acapo(dopo);
        });
    };
    tensione("Tensione nel cls per comb. rara (", "c", r.SigCRaraTrave, m.SigCLimRara, 1);
    tensione("Tensione nel ferro per comb. rara (", "s", r.SigSRaraTrave, m.SigSLim2, 1);
    tensione("Tensione nel cls per comb. quasi perm. (", "c", r.SigCQPTrave, m.SigCLimQP, 1);
    tensione("Tensione nel ferro per comb. quasi perm. (", "s", r.SigSQPTrave, m.SigSLim, 2);

    w.corsivo_riga("Verifiche SLE - Fessurazione");
    const auto fessure = [&](const char* et_m, const char* et_w, double coeff, double Mf, double ampiezza, double lim) {
        const double Ms = coeff * r.MomentoTraveContrappeso;
        const bool integra = Mf > Ms;
        w.riga_pedice(w.ts(513), et_m, "f", w.Um() + w.W(Mf) + (integra ? " > " : " < ") + w.F(Ms, "0.0"));
        if (integra) {
            w.testo("Trave non fessurata.");
            w.acapo(1);
        } else if (ampiezza > 0) {
            w.controllo(ampiezza > lim, [&] {
                w.riga_pedice(522, et_w, "m", "[mm] " + w.F(ampiezza, "0.00") + w.segno + w.F(lim, "0.0"));
            });
        }
    };
    fessure("Momento di fessurazione per comb. q.perm. (M", "Ampiezza delle fessure per comb. q. perm. (W", r.CoeffQP,
            r.MomFessQPTrave, r.AmpFessQPTrave, m.WLim2);
    fessure("Momento di fessurazione per comb. freq. (M", "Ampiezza delle fessure per comb. freq. (W", r.CoeffFrequente,
            r.MomFessFreqTrave, r.AmpFessFreqTrave, m.WLim1);
    w.acapo(1);
}

void sbalzo(ScrittoreSbalzoLat& w) {
    const RisultatiSbalzoLat& r = w.r;
    const DatiSbalzoLat& d = w.d;
    w.sbalzo_forze(500, false);
    asse_neutro(w, r.AsseNeutroSbalzo, d.AltezzaSbalzo - d.Copriferro);
    // The checks on the joist's values; the printed resistances per metre of a solid cantilever.
    const std::optional<double> k = FattoreStampaSbalzoLat(r.SbalzoAlleggerito == 1, d.InterasseTravetti);
    const auto per = [&](double v) { return k ? std::optional<double>(v * *k) : std::nullopt; };
    const auto tutto_o_decimi = [](double v) { return v == std::trunc(v) ? "0" : "0.0"; };
    w.controllo(std::fabs(r.MomentoTravetto) > std::fabs(r.MomentoUltimoSbalzo), [&] {
        w.riga_pedice(w.ts(513), "Momento resistente ultimo (M", "Rd",
                      w.Um() + w.stampa(per(std::fabs(r.MomentoUltimoSbalzo)), tutto_o_decimi(r.MomentoUltimoSbalzo)));
    });
    w.controllo(r.TaglioTravetto > r.VRdSbalzo, [&] {
        w.riga_pedice(w.ts(529), "Resistenza a taglio del cls (V", "Rd",
                      w.U() + w.stampa(per(r.VRdSbalzo), tutto_o_decimi(r.VRdSbalzo)), 2);
    });
}

void carichi_indotti(ScrittoreSbalzoLat& w, const char* titolo, const char* formato) {
    const RisultatiSbalzoLat& r = w.r;
    w.titoletto(titolo);
    w.riga(w.ts(512), "-Sovraccarico per la trave di bordo:\t" + w.Uml() + w.F(r.SovraccaricoTraveBordo, formato), 2);
    w.tab(w.ts(529));
    w.testo("-Forza concentrata negativa agente nei nodi     ");
    w.acapo(1);
    w.testo(" travetto solaio-travetto contrappeso (per i    ");
    w.acapo(1);
    // The force at each of the three nodes, Fn: the joist's shear next to the edge beam is 3 Fn.
    w.testo(" primi 3 travetti del solaio adiacente)\t" + w.U() + w.F(r.ForzaNodi, formato));
    w.acapo(2);
    w.testo("-Incremento armatura superiore nei primi 3");
    w.acapo(1);
    w.testo(" travetti del solaio adiacente pari ad 1/2 di");
    w.acapo(1);
    w.testo(" quella inferiore (circa 1\xC3\xB8" "12 per travetto).");
    w.acapo(1);
    w.acapo(2);
}

}  // namespace

void CarichiIndottiSbalzoLat(ScrittoreSbalzoLat& w, bool ta) {
    carichi_indotti(w, ta ? "   Carichi indotti:" : "   Carichi indotti (valori di calcolo):", ta ? "0.00" : "0.0");
}

void Capitolo2SLSbalzoLat(ScrittoreSbalzoLat& w) {
    w.capitolo("2.  SOLLECITAZIONI E ARMATURE");
    contrappeso(w);
    sbalzo(w);
    CarichiIndottiSbalzoLat(w, false);
}

}  // namespace relazione
}  // namespace dunor
