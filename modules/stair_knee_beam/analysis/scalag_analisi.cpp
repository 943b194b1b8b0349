#include "modules/stair_knee_beam/analysis/scalag_analisi.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/materials/materiali.h"
#include "modules/stair_knee_beam/analysis/scalag_geometria.h"
#include "modules/stair_knee_beam/analysis/scalag_input.h"
#include "modules/stair_knee_beam/analysis/scalag_materiali.h"
#include "modules/stair_knee_beam/analysis/scalag_progetto.h"
#include "modules/stair_knee_beam/analysis/scalag_sollecitazioni.h"

namespace dunor {

namespace {

AzioniScalaG azioni_di(const DatiScalaG& d) {
    AzioniScalaG a;
    a.CaricoVariabile = d.CaricoVariabile;
    a.CaricoQkGinocchioSx = d.CaricoQkGinocchioSx;
    a.CaricoQkGinocchioRampa = d.CaricoQkGinocchioRampa;
    a.CaricoQkGinocchioDx = d.CaricoQkGinocchioDx;
    a.ForzaF1Var = d.ForzaF1Var;
    a.CaricoQkGradino = d.CaricoQkGradino;
    a.TompagnoTestataSx = d.TompagnoTestataSx;
    a.TompagnoTestataDx = d.TompagnoTestataDx;
    a.CaricoG1GinocchioSx = d.CaricoG1GinocchioSx;
    a.CaricoG1GinocchioRampa = d.CaricoG1GinocchioRampa;
    a.CaricoG1GinocchioDx = d.CaricoG1GinocchioDx;
    a.CaricoG2GinocchioSx = d.CaricoG2GinocchioSx;
    a.CaricoG2GinocchioRampa = d.CaricoG2GinocchioRampa;
    a.CaricoG2GinocchioDx = d.CaricoG2GinocchioDx;
    a.PesoTraveDiPiano = d.PesoTraveDiPiano;
    a.CaricoTompagno = d.CaricoTompagno;
    a.CaricoG1Rampa = d.CaricoG1Rampa;
    a.CaricoG1Pianerottolo = d.CaricoG1Pianerottolo;
    a.CaricoG2Rampa = d.CaricoG2Rampa;
    a.CaricoG2Pianerottolo = d.CaricoG2Pianerottolo;
    a.ForzaF1Perm = d.ForzaF1Perm;
    a.ForzaF1Tompagno = d.ForzaF1Tompagno;
    a.ForzaF1 = d.ForzaF1;
    a.ForzaF2 = d.ForzaF2;
    a.MomentoM1 = d.MomentoM1;
    a.MomentoM2 = d.MomentoM2;
    a.CaricoG1Gradino = d.CaricoG1Gradino;
    a.CaricoG2Gradino = d.CaricoG2Gradino;
    a.PesoTraveTestataSx = d.PesoTraveTestataSx;
    a.PesoTraveTestataDx = d.PesoTraveTestataDx;
    if (d.ModoCarichi != 1) {
        // A typed F1 is not split by the load analysis: it is taken whole as structural
        // permanent load, so that its design value is never lost.
        a.ForzaF1Perm = d.ForzaF1;
        a.ForzaF1Tompagno = 0;
        a.ForzaF1Var = 0;
    }
    return a;
}

RisultatiScalaG fallito(std::string messaggio) {
    RisultatiScalaG r;
    r.riuscito = false;
    r.messaggio = std::move(messaggio);
    return r;
}

bool finito(double v) { return std::isfinite(v); }

bool tutti_finiti(const std::vector<double>& v) {
    for (double x : v)
        if (!finito(x)) return false;
    return true;
}

}  // namespace

OpzioniProgettoScalaG OpzioniProgettoDiScalaG(const DatiScalaG& d, const StatoOpzioniModulo& o,
                                              const std::string& tipo_acciaio) {
    OpzioniProgettoScalaG p;
    // An option never set (0) takes the module's default.
    const auto o_default = [](double v, int def) { return v > 0 ? static_cast<int>(std::lround(v)) : def; };
    p.FiMinPrinc = o_default(DiametroMinimoDelProgramma(o.FiMinPrinc), 12);
    p.FiMinPar = o_default(DiametroMinimoDelProgramma(o.FiMinPar), 10);
    p.FiMinRipart = o_default(DiametroMinimoDelProgramma(o.FiMinRipart), 8);
    p.FiMinStaf = o_default(DiametroMinimoDelProgramma(o.FiMinStaf), 8);
    p.PassoMinStaf = o.PassoMinStaf;
    p.AncorUncino = o.AncorUncino;
    p.VincoliMf = o.VincoliMf ? 1 : 0;
    p.VincoliMt = o.VincoliMt ? 1 : 0;
    p.NumDiametri = NumDiametriScalaG(VoceAcciaioScalaG(d.Fyk));
    p.TipoAcciaio = tipo_acciaio;
    p.Copriferro = d.Copriferro;
    p.PosTestSxAbilitata = d.LuceSbalzoSx > d.LarghezzaPilastroSx / 2;
    p.PosTestDxAbilitata = d.LuceSbalzoDx > d.LarghezzaPilastroDx / 2;
    p.PosizioneTestataSx = d.PosizioneTestataSx;
    p.PosizioneTestataDx = d.PosizioneTestataDx;
    return p;
}

namespace {

// The run's frame: the spans, the column faces and the actions' abscissae of the record.
void geometria_calcolo(ScalaGCalcolo& c, const DatiScalaG& d, const GeometriaScalaG& g) {
    c.MetodoCalcolo = d.MetodoCalcolo;
    c.LuceComplessiva = d.LuceComplessiva;
    c.LucePianerottoloSx = d.LucePianerottoloSx;
    c.LuceRampa = d.LuceRampa;
    c.LucePianerottoloDx = d.LucePianerottoloDx;
    c.LuceSbalzoSx = c.LuceSbalzoSxCasella = d.LuceSbalzoSx;
    c.LuceSbalzoDx = c.LuceSbalzoDxCasella = d.LuceSbalzoDx;
    c.FiloInternoSx = g.FiloInternoSx;
    c.FiloInternoDx = g.FiloInternoDx;
    c.FiloEsternoSx = g.FiloEsternoSx;
    c.FiloEsternoDx = g.FiloEsternoDx;
    c.AscissaF1 = d.AscissaF1;
    c.AscissaF2 = d.AscissaF2;
    c.AscissaM1 = d.AscissaM1;
    c.AscissaM2 = d.AscissaM2;
}

// Why the beam cannot be computed ("" when it can).
std::string motivo_non_calcolabile(const ScalaGCalcolo& c, const DatiScalaG& d) {
    const double L = c.LuceComplessiva;
    for (double v : {L, c.LuceSbalzoSx, c.LuceSbalzoDx, c.LucePianerottoloSx, c.LuceRampa, c.LucePianerottoloDx,
                     c.FiloInternoSx, c.FiloInternoDx, c.AscissaF1, c.AscissaF2, c.AscissaM1, c.AscissaM2})
        if (!finito(v)) return "Dati geometrici non validi: calcolo non eseguito.";
    if (!(L > 0)) return "La luce della trave a ginocchio deve essere maggiore di zero.";
    if (c.LuceSbalzoSx < 0 || c.LuceSbalzoDx < 0 || c.LucePianerottoloSx < 0 || c.LucePianerottoloDx < 0 ||
        c.LuceRampa < 0)
        return "Le luci della trave a ginocchio non possono essere negative.";
    // The envelopes are sampled every centimetre: a beam beyond any stair's length would
    // exhaust the memory instead of giving a result.
    if (c.LuceSbalzoSx + L + c.LuceSbalzoDx > kLunghezzaMassimaScalaG)
        return "La trave a ginocchio supera la lunghezza massima di " +
               std::to_string(static_cast<int>(kLunghezzaMassimaScalaG / 100)) + " m: calcolo non eseguito.";
    if (!(L - c.FiloInternoSx - c.FiloInternoDx > 0))
        return "La luce netta tra i fili dei pilastri deve essere maggiore di zero.";
    const struct {
        double valore, ascissa;
        const char* nome;
    } puntuali[] = {{d.ForzaF1, d.AscissaF1, "F1"},
                    {d.ForzaF2, d.AscissaF2, "F2"},
                    {d.MomentoM1, d.AscissaM1, "M1"},
                    {d.MomentoM2, d.AscissaM2, "M2"}};
    for (const auto& p : puntuali)
        if (p.valore != 0 && (p.ascissa < -c.LuceSbalzoSx || p.ascissa > L + c.LuceSbalzoDx))
            return std::string("L'ascissa dell'azione ") + p.nome + " cade fuori della trave a ginocchio.";
    return "";
}

// A cantilever that does not reach beyond the outer face of its column is dropped; an action
// left on a dropped cantilever stands over the column: it goes to the support axis.
void sbalzi_oltre_i_pilastri(ScalaGCalcolo& c) {
    const double L = c.LuceComplessiva;
    if (c.LuceSbalzoSx <= c.FiloEsternoSx) c.LuceSbalzoSx = 0;
    if (c.LuceSbalzoDx <= c.FiloEsternoDx) c.LuceSbalzoDx = 0;
    for (double* a : {&c.AscissaF1, &c.AscissaF2, &c.AscissaM1, &c.AscissaM2}) {
        if (*a < -c.LuceSbalzoSx) *a = 0;
        if (*a > L + c.LuceSbalzoDx) *a = L;
    }
}

// The beam's stiffness, the characteristic actions, and the factors and allowable stresses of
// the method.
void fattori_metodo(ScalaGCalcolo& c, const DatiScalaG& d, const MaterialiCalcoloScalaG& mat) {
    c.InerziaTraveGinocchio = d.BaseTraveGinocchio * std::pow(d.AltezzaTraveGinocchio, 3) / 12 / 100000000;
    c.Car = azioni_di(d);
    c.Azioni = c.Car;
    c.ModuloElasticoCls = mat.Ecm * 10000;
    if (d.MetodoCalcolo == 1) {
        c.CoeffG1 = 1.3;
        c.CoeffG2 = 1.5;
        c.CoeffQ = 1.5;
        c.CoeffG1Fav = 1;
        c.CoeffG2Fav = 0.8;
        c.CoeffQFav = 0;
        c.SigmaFeAmm = mat.Fyd;
        c.SigmaCAmm = mat.Fcd;
    } else {
        c.SigmaFeAmm = d.SigmaFeAmm;
        c.SigmaCAmm = d.SigmaCAmm;
    }
}

// The factors each load takes, favourable or not, and the combination factors.
struct FattoriCarichiSG {
    double g1R = 1, g2R = 1, g1P = 1, g2P = 1, q = 1;
    double psi0 = 1, psi1 = 1, psi2 = 1;
};

FattoriCarichiSG fattori_carichi(const ScalaGCalcolo& c, const DatiScalaG& d, const OpzioniCalcoloScalaG& psi) {
    const auto fav = [&](int k) { return d.Favorevole[static_cast<std::size_t>(k)] == 1; };
    FattoriCarichiSG f;
    f.g1R = fav(kFavG1Rampa) ? c.CoeffG1Fav : c.CoeffG1;
    f.g2R = fav(kFavG2Rampa) ? c.CoeffG2Fav : c.CoeffG2;
    f.g1P = fav(kFavG1Pianerottolo) ? c.CoeffG1Fav : c.CoeffG1;
    f.g2P = fav(kFavG2Pianerottolo) ? c.CoeffG2Fav : c.CoeffG2;
    f.q = fav(kFavQ) ? c.CoeffQFav : c.CoeffQ;
    f.psi1 = psi.Psi1, f.psi2 = psi.Psi2;
    // The combination factor belongs to the limit-state combination: by allowable stresses
    // every load acts at its value.
    f.psi0 = d.MetodoCalcolo == 1 ? psi.Psi0 : 1.0;
    return f;
}

// Service value over design value; a design value of 0 gives 1, and the run says so.
double rapporto(RisultatiScalaG& r, double servizio, double calcolo, const char* cosa) {
    if (calcolo != 0) return servizio / calcolo;
    r.avvisi.push_back(std::string("Carico di calcolo nullo ") + cosa + ": rapporti di esercizio posti a 1.");
    return 1.0;
}

// The rare, frequent and quasi-permanent ratios of the characteristic loads g1, g2 and qk to
// their design sum s.
void rapporti_esercizio(RisultatiScalaG& r, double g1, double g2, double qk, double s, const FattoriCarichiSG& f,
                        const char* cosa, double& rara, double& frequente, double& quasi_permanente) {
    rara = rapporto(r, g1 + g2 + qk, s, cosa);
    frequente = s != 0 ? (g1 + g2 + f.psi1 * qk) / s : 1;
    quasi_permanente = s != 0 ? (g1 + g2 + f.psi2 * qk) / s : 1;
}

// The knee beam: the design values of its line loads, the floor beam and the point actions, and
// its service ratios from the means of the characteristic loads along the beam.
void carichi_ginocchio(RisultatiScalaG& r, const DatiScalaG& d, const FattoriCarichiSG& f) {
    ScalaGCalcolo& c = r.Calcolo;
    const auto fav = [&](int k) { return d.Favorevole[static_cast<std::size_t>(k)] == 1; };
    const double L = c.LuceComplessiva;
    const double Sx = c.LucePianerottoloSx + c.LuceSbalzoSx, R = c.LuceRampa,
                 Dx = c.LucePianerottoloDx + c.LuceSbalzoDx, T = c.LuceSbalzoSx + L + c.LuceSbalzoDx;
    const auto media = [&](double sx, double ra, double dx) { return (Sx * sx + R * ra + Dx * dx) / T; };
    AzioniScalaG& a = c.Azioni;
    const double G1m = media(a.CaricoG1GinocchioSx, a.CaricoG1GinocchioRampa, a.CaricoG1GinocchioDx);
    const double G2m = media(a.CaricoG2GinocchioSx, a.CaricoG2GinocchioRampa, a.CaricoG2GinocchioDx);
    const double Qm = media(a.CaricoQkGinocchioSx, a.CaricoQkGinocchioRampa, a.CaricoQkGinocchioDx);

    a.CaricoG1GinocchioRampa *= f.g1R;
    a.PesoTraveDiPiano *= f.g1R;
    a.CaricoG2GinocchioRampa *= f.g2R;
    a.CaricoTompagno *= f.g2R;
    a.CaricoG1GinocchioSx *= f.g1P;
    a.CaricoG1GinocchioDx *= f.g1P;
    a.CaricoG2GinocchioSx *= f.g2P;
    a.CaricoG2GinocchioDx *= f.g2P;
    a.CaricoQkGinocchioSx *= f.q;
    a.CaricoQkGinocchioRampa *= f.q;
    a.CaricoQkGinocchioDx *= f.q;
    const bool f1 = fav(kFavF1);
    a.ForzaF1Perm *= f1 ? c.CoeffG1Fav : c.CoeffG1;
    a.ForzaF1Tompagno *= f1 ? c.CoeffG2Fav : c.CoeffG2;
    a.ForzaF1Var *= (f1 ? c.CoeffQFav : c.CoeffQ) * f.psi0;
    a.ForzaF2 *= (fav(kFavF2) ? c.CoeffQFav : c.CoeffQ) * f.psi0;
    a.MomentoM1 *= (fav(kFavM1) ? c.CoeffQFav : c.CoeffQ) * f.psi0;
    a.MomentoM2 *= (fav(kFavM2) ? c.CoeffQFav : c.CoeffQ) * f.psi0;
    a.ForzaF1 = a.ForzaF1Var + a.ForzaF1Tompagno + a.ForzaF1Perm;

    const double D = media(a.CaricoG1GinocchioSx, a.CaricoG1GinocchioRampa, a.CaricoG1GinocchioDx) +
                     media(a.CaricoG2GinocchioSx, a.CaricoG2GinocchioRampa, a.CaricoG2GinocchioDx) +
                     media(a.CaricoQkGinocchioSx, a.CaricoQkGinocchioRampa, a.CaricoQkGinocchioDx);
    rapporti_esercizio(r, G1m, G2m, Qm, D, f, "sulla trave a ginocchio", r.RapportoRaraGinocchio,
                       r.RapportoFreqGinocchio, r.RapportoQPGinocchio);
    c.CaricoGinocchioSx = a.CaricoQkGinocchioSx + a.CaricoG2GinocchioSx + a.CaricoG1GinocchioSx;
    c.CaricoGinocchioRampa = a.CaricoQkGinocchioRampa + a.CaricoG2GinocchioRampa + a.CaricoG1GinocchioRampa;
    c.CaricoGinocchioDx = a.CaricoQkGinocchioDx + a.CaricoG2GinocchioDx + a.CaricoG1GinocchioDx;
}

// The step.
void carichi_gradino(RisultatiScalaG& r, const FattoriCarichiSG& f) {
    AzioniScalaG& a = r.Calcolo.Azioni;
    const double g1 = a.CaricoG1Gradino, g2 = a.CaricoG2Gradino, qk = a.CaricoQkGradino;
    a.CaricoG1Gradino *= f.g1R;
    a.CaricoG2Gradino *= f.g2R;
    a.CaricoQkGradino *= f.q;
    const double s = a.CaricoG1Gradino + a.CaricoG2Gradino + a.CaricoQkGradino;
    rapporti_esercizio(r, g1, g2, qk, s, f, "sul gradino", r.RapportoRaraGradino, r.RapportoFreqGradino,
                       r.RapportoQPGradino);
}

// The landing slab.
void carichi_pianerottolo(RisultatiScalaG& r, const FattoriCarichiSG& f) {
    AzioniScalaG& a = r.Calcolo.Azioni;
    const double g1 = a.CaricoG1Pianerottolo, g2 = a.CaricoG2Pianerottolo, qk = a.CaricoVariabile;
    a.CaricoG1Rampa *= f.g1R;
    a.CaricoG2Rampa *= f.g2R;
    a.CaricoG1Pianerottolo *= f.g1P;
    a.CaricoG2Pianerottolo *= f.g2P;
    a.CaricoVariabile *= f.q;
    const double s = a.CaricoG1Pianerottolo + a.CaricoG2Pianerottolo + a.CaricoVariabile;
    rapporti_esercizio(r, g1, g2, qk, s, f, "sul pianerottolo", r.RapportoRaraPianerottolo,
                       r.RapportoFreqPianerottolo, r.RapportoQPPianerottolo);
}

// The head beams: the left one's loads give the ratios of both.
void carichi_testate(RisultatiScalaG& r) {
    ScalaGCalcolo& c = r.Calcolo;
    AzioniScalaG& a = c.Azioni;
    const double car = a.TompagnoTestataSx + a.PesoTraveTestataSx;
    a.PesoTraveTestataSx *= c.CoeffG1;
    a.PesoTraveTestataDx *= c.CoeffG1;
    a.TompagnoTestataSx *= c.CoeffG2;
    a.TompagnoTestataDx *= c.CoeffG2;
    c.CaricoTestataSx = a.TompagnoTestataSx + a.PesoTraveTestataSx;
    c.CaricoTestataDx = a.TompagnoTestataDx + a.PesoTraveTestataDx;
    r.RapportoRaraTestata = r.RapportoFreqTestata = r.RapportoQPTestata =
        rapporto(r, car, c.CaricoTestataSx, "sulle travi di testata");
}

// What is not a number among the envelopes and the results ("" when all are).
std::string motivo_non_finito(const RisultatiScalaG& r) {
    for (const auto* v : {&r.MomentoSin, &r.TaglioSin, &r.MomentoCam, &r.TaglioCam, &r.MomentoDes, &r.TaglioDes,
                          &r.MomentoIncas, &r.TaglioIncas})
        if (!tutti_finiti(*v)) return "Valori non numerici nelle sollecitazioni: controllare i dati.";
    for (double v : {r.MomentoMaxPos, r.MomentoMaxNeg, r.TaglioMaxPos, r.TaglioMaxNeg, r.RapportoRaraGinocchio,
                     r.RapportoFreqGinocchio, r.RapportoQPGinocchio, r.RapportoRaraGradino, r.RapportoRaraPianerottolo,
                     r.RapportoRaraTestata})
        if (!finito(v)) return "Valori non numerici nei risultati: controllare i dati.";
    return "";
}

// The sections' materials of the design: those given, else the run's strengths; the record's
// cover and modular ratio, and the steel's name from its grade when none is given.
MaterialiCalcolo materiali_progetto(const OpzioniAnalisiScalaG& o, const MaterialiCalcoloScalaG& mat,
                                    const DatiScalaG& d) {
    MaterialiCalcolo m = o.sezioni ? *o.sezioni : MaterialiCalcolo{};
    if (!o.sezioni) {
        m.Fcd = mat.Fcd;
        m.Fyd = mat.Fyd;
        m.Ecm = mat.Ecm;
    }
    m.Copriferro = d.Copriferro;
    if (d.CoeffOmog > 0) m.CoeffOmog = d.CoeffOmog;
    const int voce = VoceAcciaioScalaG(d.Fyk);
    if (m.TipoAcciaio.empty() && voce >= 0) m.TipoAcciaio = kAcciaiScalaG[static_cast<std::size_t>(voce)].tipo;
    return m;
}

}  // namespace

RisultatiScalaG AnalizzaScalaG(const DatiScalaG& dati, const OpzioniAnalisiScalaG& o,
                               const MaterialiCalcoloScalaG& mat) {
    // The boxes are read again and the loads worked out again on a copy, so that a run never
    // compounds the factors of an earlier one and the record stays as the user left it.
    DatiScalaG d = dati;
    LeggiDatiMaschera(d);
    const GeometriaScalaG g0 = CalcolaGeometriaScalaG(d);
    AnalisiCarichiScalaG(d, g0, o.carichi, "");
    if (d.ModoCarichi == 1)
        for (const char* gruppo : {"Ramp", "Pian", "Forza"}) AnalisiCarichiScalaG(d, g0, o.carichi, gruppo);

    RisultatiScalaG r;
    ScalaGCalcolo& c = r.Calcolo;
    geometria_calcolo(c, d, CalcolaGeometriaScalaG(d));
    if (std::string motivo = motivo_non_calcolabile(c, d); !motivo.empty()) return fallito(std::move(motivo));
    if (o.sezioni)
        if (std::string motivo = ControllaAcciaioSLU(*o.sezioni, d.MetodoCalcolo); !motivo.empty())
            return fallito(std::move(motivo));
    sbalzi_oltre_i_pilastri(c);
    fattori_metodo(c, d, mat);

    const FattoriCarichiSG f = fattori_carichi(c, d, o.psi);
    carichi_ginocchio(r, d, f);
    carichi_gradino(r, f);
    carichi_pianerottolo(r, f);
    carichi_testate(r);

    r.Schemi = CalcolaSchemiScalaG(c);
    CampionaScalaG(r);
    if (std::string motivo = motivo_non_finito(r); !motivo.empty()) return fallito(std::move(motivo));

    const MaterialiCalcolo m = materiali_progetto(o, mat, d);
    const OpzioniProgettoScalaG op = OpzioniProgettoDiScalaG(d, o.carichi.opzioni, m.TipoAcciaio);
    if (!ProgettoArmatureScalaG(r, d, op, m)) return r;
    for (double v : {r.Progetto.Flessione.AbbassamentoMassimo, r.Progetto.Staffe.AreaStaffe,
                     r.Progetto.Torsione.TorsioneEstremoSx, r.Progetto.Torsione.TorsioneEstremoDx})
        if (!finito(v)) return fallito("Valori non numerici nel progetto delle armature: controllare i dati.");
    r.riuscito = true;
    return r;
}

}  // namespace dunor
