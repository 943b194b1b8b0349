// "VERIFICHE" of the allowable-stress report: each stress against its allowable value, for
// reinforced concrete, for timber (with the combined stresses worked out here) and for plain
// concrete or steel; then the closing.
#include <algorithm>
#include <cmath>
#include <optional>

#include "modules/sections/report/relazione_interno.h"
#include "runtime/format.h"

namespace dunor::relazione_sezione {

namespace {

bool intero(double v) { return std::fabs(v - std::round(v)) < 1e-9 * std::max(1.0, std::fabs(v)); }

// One stress line: label, Greek letter, subscript, ")", TAB, unit, value "0.0". A stress that
// cannot be computed (no value) prints "n.d." as a failed line; a value fails when strictly above
// its limit.
void tensione(Scrittore& w, const std::string& etichetta, const char* lettera, const char* pedice,
              std::optional<double> stampato, bool fallisce) {
    if (!stampato || fallisce) w.fallita();
    w.tab(w.TabBase - 63);
    w.riga(etichetta, lettera, pedice, w.Ucm2(), stampato ? F(*stampato, "0.0") : kNonDisponibile);
}
// The usual case: the printed value is the tested one, against its limit.
void tensione_limite(Scrittore& w, const std::string& etichetta, const char* lettera, const char* pedice,
              std::optional<double> v, double limite) {
    tensione(w, etichetta, lettera, pedice, v, v.has_value() && std::fabs(*v) > limite);
}

void sottotitolo(Scrittore& w, const std::string& t) {
    w.acapo(1);
    w.corsivo(true);
    w.testo(t);
    w.fine_riga();
}

// Reinforced concrete.
void corpo_ca(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    const std::string& tv = d.TipoVerifica;
    const bool flessione = tv == "TA_PresFles" || tv == "TA_FlesTag";
    const bool taglio = tv == "TA_TagTor" || tv == "TA_FlesTag";
    const bool V = d.Taglio != 0, T = d.MomentoTorcente != 0;
    if (flessione) {
        tensione_limite(w, "Tensione principale massima nel cls (", "s", "c max", d.SigmaMax, d.SigmaCAmm);
        if (d.Parziale == 0)
            tensione_limite(w, "Tensione principale minima nel cls (", "s", "c min", d.SigmaMin, d.SigmaCAmm);
        tensione_limite(w, "Tensione principale massima nell'acciaio (", "s", "f max", std::fabs(d.SigmaFerroMax),
                 d.SigmaFeAmm);
    }
    if (taglio && V)
        tensione_limite(w, "Tensione tangenziale massima da taglio nel cls (", "t", "v max", std::fabs(d.TauDaTaglio), d.TauC1);
    if (taglio && T)
        tensione_limite(w, "Tensione tangenziale massima da torsione nel cls (", "t", "t max", std::fabs(d.TauDaTorsione),
                 d.TauC1);
    if (taglio && V && T)
        tensione_limite(w, "Tensione tangenziale massima totale nel cls (", "t", "max",
                 std::fabs(d.TauDaTorsione + d.TauDaTaglio), d.TauTorsione);
    if (tv == "TA_FlesTag")
        tensione(w, "Tensione ideale nel cls (", "s", "id", std::fabs(d.TensioneIdeale), d.TensioneIdeale > d.SigmaCAmm);
}

// Timber: the normal stresses by case, then shear and torsion, then the ideal stress.
void corpo_legno(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    sottotitolo(w, "Verifica a presso-flessione");
    double r = 1;
    if (d.TipoSezione == "rettangolare") ValutaCoefNonLineare(d.AltezzaFlessione, r);
    const double N = d.SforzoNormale, M = d.MomentoRisultante;
    const double ft = d.SigmaTAmmLegno, fc = d.SigmaCAmmLegno, ff = d.SigmaFAmmLegno;
    // The stresses that divide by the area or by the bending limit: none when either is zero.
    std::optional<double> sN, sM1, sM2;
    if (Divisore(d.Area)) {
        sN = std::fabs(N) / d.Area;
        sM1 = std::fabs(d.SigmaMax - N / d.Area);
        sM2 = std::fabs(d.SigmaMin - N / d.Area);
    }
    auto combinata = [&](std::optional<double> base, std::optional<double> flessione, double limite) {
        std::optional<double> v;
        if (base && flessione && Divisore(ff)) v = *base + (*flessione / r) * limite / ff;
        return v;
    };
    const char* trazione = "Tensione principale massima a trazione (";
    const char* compressione = "Tensione principale massima a compressione (";
    if (M != 0 && N == 0) {
        std::optional<double> sf;
        if (sM1 && sM2) sf = std::max(*sM1, *sM2) / r;
        tensione_limite(w, "Tensione principale massima a flessione (", "s", "f max", sf, ff);
    } else if (N < 0 && M == 0) {
        tensione_limite(w, trazione, "s", "t max", sN, ft);
    } else if (N > 0 && M == 0) {
        tensione_limite(w, compressione, "s", "c max", sN, fc);
    } else if (N != 0 && M != 0) {
        if (N < 0) tensione_limite(w, trazione, "s", "t max", combinata(sN, sM2, ft), ft);
        tensione_limite(w, compressione, "s", "c max", combinata(sN, sM1, fc), fc);
    }
    const bool V = d.Taglio != 0, T = d.MomentoTorcente != 0;
    if (V) {
        sottotitolo(w, "Verifica a taglio");
        tensione_limite(w, "Tensione tangenziale massima da taglio (", "t", "tag", std::fabs(d.TauDaTaglio), d.TauAmmLegno);
    }
    if (T) {
        sottotitolo(w, std::string("Verifica a ") + (V ? "Taglio e " : "") + "Torsione");
        tensione_limite(w, "Tensione tangenziale massima da torsione (", "t", "tor", std::fabs(d.TauDaTorsione), d.TauAmmLegno);
    }
    if (V && T)
        tensione_limite(w, "Tensione tangenziale massima totale (", "t", "max",
                 std::fabs(d.TauDaTorsione) + std::fabs(d.TauDaTaglio), d.TauAmmLegno);
    tensione(w, "Tensione ideale (", "s", "id", std::fabs(d.TensioneIdeale), d.TensioneIdeale > ff);
}

// Plain concrete or steel.
void corpo_omogeneo(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    const bool acciaio = d.Materiale == "Acciaio";
    const double sa = acciaio ? d.SigmaAmmAcciaio : d.SigmaCAmm;
    const double ta = acciaio ? d.TauAmmAcciaio : d.TauC1;
    const std::string& tv = d.TipoVerifica;
    const bool flessione = tv == "TA_PresFles" || tv == "TA_FlesTag";
    const bool taglio = tv == "TA_TagTor" || tv == "TA_FlesTag";
    const bool V = d.Taglio != 0, T = d.MomentoTorcente != 0;
    if (flessione) {
        tensione_limite(w, "Tensione principale massima (", "s", "max", d.SigmaMax, sa);
        tensione_limite(w, "Tensione principale minima (", "s", "min", d.SigmaMin, sa);
    }
    if (taglio && V) tensione_limite(w, "Tensione tangenziale massima da taglio (", "t", "tag", std::fabs(d.TauDaTaglio), ta);
    if (taglio && T)
        tensione_limite(w, "Tensione tangenziale massima da torsione (", "t", "tor", std::fabs(d.TauDaTorsione), ta);
    if (taglio && V && T)
        tensione_limite(w, "Tensione tangenziale massima totale (", "t", "max",
                 std::fabs(d.TauDaTorsione) + std::fabs(d.TauDaTaglio), ta);
    if (taglio) tensione(w, "Tensione ideale (", "s", "id", std::fabs(d.TensioneIdeale), d.TensioneIdeale > sa);
}

}  // namespace

void Capitolo_VerificheTA(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    Intestazione_Verifiche(w);
    const std::string S = StatoSezione(d);
    if (!S.empty()) {
        w.testo(S);
        w.fine_riga();
    }
    const std::string& tv = d.TipoVerifica;
    if (tv == "TA_PresFles" || tv == "TA_FlesTag" || tv == "TA_TagTor") {
        w.tab(w.TabBase - 25);
        const double y = d.DistanzaAsseNeutro;
        w.testo("Distanza asse neutro dal lembo compresso (y)\t[cm] " + F(y, intero(y) ? "0" : "0.00"));
        w.fine_riga();
        double ymax = 0;
        if (!d.YPoligono.empty()) ymax = *std::max_element(d.YPoligono.begin(), d.YPoligono.end());
        const double yb = ymax - d.YBaricentro;
        w.testo("Distanza fibra baricentrica dal lembo superiore (y)\t[cm] " + F(yb, intero(yb) ? "0" : "0.0"));
        w.fine_riga();
    }
    if (d.EscludiFerri == 0) corpo_ca(w);
    else if (d.Materiale == "Legno") corpo_legno(w);
    else corpo_omogeneo(w);

    Cornice_FineVerifiche(w);
    w.acapo(3);
    Cornice_Firma(w);
}

}  // namespace dunor::relazione_sezione
