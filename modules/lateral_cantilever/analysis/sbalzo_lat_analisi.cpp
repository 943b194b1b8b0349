#include "modules/lateral_cantilever/analysis/sbalzo_lat_analisi.h"

#include <cmath>
#include <string>
#include <utility>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/cantilevers/fattori_carico.h"
#include "common/cantilevers/ripartitori.h"
#include "common/materials/materiali.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_contrappeso.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_travetto.h"
#include "runtime/errors.h"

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
    // G1's "Favorevole" box governs both permanent loads.
    const FattoriCaricoSbalzo f = FattoriCaricoSbalzoDa(d.MetodoCalcolo == 1, d.FavorevoleG1 == 1, d.FavorevoleQ == 1);
    r.GammaG1 = f.G1;
    r.GammaG2 = f.G2;
    r.GammaQ = f.Q;
    r.CaricoG1 = d.CaricoG1;
    r.CaricoG2 = d.CaricoG2;
    r.CaricoQ = d.CaricoQ;
    r.CaricoG1Calcolo = r.GammaG1 * d.CaricoG1;
    r.CaricoG2Calcolo = r.GammaG2 * d.CaricoG2;
    r.CaricoQCalcolo = r.GammaQ * d.CaricoQ;
    const double qd = r.CaricoTotaleCalcolo = r.CaricoQCalcolo + r.CaricoG2Calcolo + r.CaricoG1Calcolo;
    const auto k = RapportiCombinazioneSbalzoDa(d.CaricoG1, d.CaricoG2, d.CaricoQ, qd, o.Psi1, o.Psi2);
    if (!k) return;
    r.CoeffRara = k->Rara;
    r.CoeffFrequente = k->Frequente;
    r.CoeffQP = k->QuasiPermanente;
}

RisultatiSbalzoLat esegui(const DatiSbalzoLat& d, const MaterialiCalcolo& m, const OpzioniSbalzoLat& o) {
    if (std::string e = ControllaAcciaioSLU(m, d.MetodoCalcolo); !e.empty()) return fallita(std::move(e));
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
    VerificaContrappesoSbalzoLat(d, AreaFerri(r.FerriInfTrave), AreaFerri(r.FerriSupTrave), r.DiametroFerriTrave,
                                 r.NumBracciStaffe, r.DiametroStaffeTravetto, r.PassoStaffe, r);

    if (!r.Messaggio.empty()) return fallita(kDatiInutilizzabili);
    IngressoRipartitori ir;
    ir.CaricoCalcolo = r.CaricoTotaleCalcolo;
    ir.Luce = d.LuceSbalzo;
    ir.Interasse = d.InterasseTravetti;
    ir.SigmaFe = ssa;
    ir.AltezzaUtile = d.AltezzaSbalzo - d.Copriferro;
    ir.FiMinRipart = o.FiMinRipart;
    ir.Membro = "ripartitori dello sbalzo";
    const Ripartitori rp = ProgettaRipartitori(ir);
    if (!rp.Riuscito) return fallita(rp.Messaggio);
    r.DiametroRipartizione = rp.Diametro;
    r.PassoRipartizione = rp.Passo;
    r.FerriRipartizione = rp.Testo;
    r.Riuscito = true;
    return r;
}

bool finito(double v) { return std::isfinite(v); }

}  // namespace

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
