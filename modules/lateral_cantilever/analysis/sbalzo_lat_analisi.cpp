#include "modules/lateral_cantilever/analysis/sbalzo_lat_analisi.h"

#include <cmath>
#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_contrappeso.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_travetto.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

constexpr const char* kDatiInutilizzabili = "Il calcolo non può essere eseguito con i dati inseriti.";

RisultatiSbalzoLat fallita(std::string messaggio) {
    RisultatiSbalzoLat r;
    r.Messaggio = std::move(messaggio);
    return r;
}

// Factors, design loads and the combination ratios into r.
void carichi(const DatiSbalzoLat& d, const OpzioniSbalzoLat& o, RisultatiSbalzoLat& r) {
    if (d.MetodoCalcolo == 1) {
        r.GammaG1 = d.FavorevoleG1 == 1 ? 1.0 : 1.3;
        r.GammaG2 = d.FavorevoleG1 == 1 ? 0.8 : 1.5;
        r.GammaQ = d.FavorevoleQ == 1 ? 0.0 : 1.5;
    }
    r.CaricoG1 = d.CaricoG1;
    r.CaricoG2 = d.CaricoG2;
    r.CaricoQ = d.CaricoQ;
    r.CaricoG1Calcolo = r.GammaG1 * d.CaricoG1;
    r.CaricoG2Calcolo = r.GammaG2 * d.CaricoG2;
    r.CaricoQCalcolo = r.GammaQ * d.CaricoQ;
    const double qd = r.CaricoTotaleCalcolo = r.CaricoQCalcolo + r.CaricoG2Calcolo + r.CaricoG1Calcolo;
    if (qd == 0) return;
    const double gk = d.CaricoG1 + d.CaricoG2;
    r.CoeffRara = (gk + d.CaricoQ) / qd;
    r.CoeffFrequente = (gk + o.Psi1 * d.CaricoQ) / qd;
    r.CoeffQP = (gk + o.Psi2 * d.CaricoQ) / qd;
}

RisultatiSbalzoLat esegui(const DatiSbalzoLat& d, const MaterialiCalcolo& m, const OpzioniSbalzoLat& o) {
    RisultatiSbalzoLat r;
    r.MetodoCalcolo = d.MetodoCalcolo;
    r.SbalzoAlleggerito = d.SbalzoAlleggerito;
    r.AltezzaInternaSbalzo = d.AltezzaSbalzo - 2 * d.Copriferro;
    r.AltezzaInternaTrave = d.AltezzaSolaio - 2 * d.Copriferro;
    r.DiametroMassimo = kFiMaxSbalzoLat;
    // The materials of the checks: the record's cover and n; by limit states fcd and fyd stand
    // for the allowable stresses in every formula below.
    MaterialiCalcolo& mc = r.MaterialiProgetto = m;
    mc.Copriferro = d.Copriferro;
    mc.CoeffOmog = d.CoeffOmog;
    mc.SigmaCAmm = d.MetodoCalcolo == 1 ? m.Fcd : d.SigmaCAmm;
    mc.SigmaFeAmm = d.MetodoCalcolo == 1 ? m.Fyd : d.SigmaFeAmm;

    // What no formula below can work with (the checks before a run refuse it with its box).
    const double c2 = 2 * d.Copriferro;
    if (!(d.LuceSbalzo > 0 && d.InterasseTravetti > 0 && d.SpessoreNervatura > 0 && d.AltezzaSbalzo > c2 &&
          d.AltezzaSolaio > c2 && d.CoeffOmog > 0 && d.Copriferro >= 0))
        return fallita(kDatiInutilizzabili);
    carichi(d, o, r);
    if (r.CaricoTotaleCalcolo == 0) return fallita(kNessunCaricoSbalzoLat);

    const double sca = mc.SigmaCAmm, ssa = mc.SigmaFeAmm, n = d.CoeffOmog;
    if (!m.Valido || !(sca > 0 && ssa > 0)) return fallita(kDatiInutilizzabili);
    r.RapportoAsseNeutro = sca / (sca + ssa / n);
    const double xi = r.RapportoAsseNeutro;
    r.CoeffK = std::sqrt(2 / (xi * sca * (1 - xi / 3)));

    if (!ProgettaTravettoSbalzoLat(d, o, r)) return fallita(r.Messaggio);
    if (!ProgettaContrappesoSbalzoLat(d, o, r)) return fallita(r.Messaggio);

    VerificaTravettoSbalzoLat(d, AreaFerri(r.FerroSingoloSbalzo), AreaFerri(r.FerriSbalzo), r);
    VerificaContrappesoSbalzoLat(d, AreaFerri(r.FerriInfTrave), r.DiametroFerriInfTrave, AreaFerri(r.FerriSupTrave),
                                 r.DiametroFerriTrave, r.NumBracciStaffe * AreaFerro(r.DiametroStaffeTravetto),
                                 r.PassoStaffe, r);

    if (!r.Messaggio.empty()) return fallita(kDatiInutilizzabili);
    if (!CercaRipartitoriSbalzoLat(r.AreaFerroTravettoNec, d.InterasseTravetti, o.FiMinRipart, r.DiametroRipartizione,
                                   r.PassoRipartizione))
        return fallita(std::string(kNessunDiametroSbalzoLat) + " (ripartitori dello sbalzo)");
    r.FerriRipartizione = std::string(rt::kDiameterSign) + std::to_string(r.DiametroRipartizione) + "/" +
                          std::to_string(r.PassoRipartizione) + " cm";
    r.Riuscito = true;
    return r;
}

bool finito(double v) { return std::isfinite(v); }

}  // namespace

bool CercaRipartitoriSbalzoLat(double Asj, double i, int FiMinRipart, int& fi, int& passo) {
    for (fi = FiMinRipart; fi <= kFiMaxSbalzoLat; fi += 2) {
        const double s = 100 * AreaFerro(fi) / (0.2 * Asj * 100 / i);
        passo = s >= 32000 ? 30 : rt::cint(s);
        passo -= passo % 5;
        if (passo > 30) passo = 30;
        if (passo >= 15) return true;
    }
    return false;
}

RisultatiSbalzoLat AnalisiSbalzoLat(const DatiSbalzoLat& d, const MaterialiCalcolo& m, const OpzioniSbalzoLat& o) {
    try {
        RisultatiSbalzoLat r = esegui(d, m, o);
        // A value no formula should give (a division the checks before the run let through)
        // is no result either.
        if (r.Riuscito && !(finito(r.SovraccaricoTraveBordo) && finito(r.ForzaNodi) && finito(r.MomentoUltimoSbalzo) &&
                            finito(r.SigmaCSbalzo) && finito(r.SigmaCTrave) && finito(r.MomentoUltimoTrave)))
            return fallita(kDatiInutilizzabili);
        return r;
    } catch (const rt::Error& e) {
        return fallita("Il calcolo non può essere eseguito: " + std::string(e.description()) + ".");
    }
}

}  // namespace dunor
