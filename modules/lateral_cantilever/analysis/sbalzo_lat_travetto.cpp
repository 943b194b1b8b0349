#include "modules/lateral_cantilever/analysis/sbalzo_lat_travetto.h"

#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/sections/sezione_slu.h"
#include "common/service/taglio.h"
#include "common/service/tensioni.h"
#include "runtime/text.h"

namespace dunor {

namespace {

std::string gruppo(int n, int fi) { return std::to_string(n) + std::string(rt::kDiameterSign) + std::to_string(fi); }

}  // namespace

bool ProgettaTravettoSbalzoLat(const DatiSbalzoLat& d, const OpzioniSbalzoLat& o, RisultatiSbalzoLat& r) {
    const double qd = r.CaricoTotaleCalcolo, L = d.LuceSbalzo / 100, i = d.InterasseTravetti / 100;
    r.MomentoTravetto = qd * L * L / 2 * i;
    r.TaglioTravetto = qd * L * i;
    const double sigma_sa = r.MaterialiProgetto.SigmaFeAmm;
    r.AreaFerroTravettoNec = 100 * r.MomentoTravetto / (sigma_sa * 0.9 * (d.AltezzaSbalzo - d.Copriferro));
    r.NumFerriTravetto = 3;
    for (int fi = o.FiMinPrinc; fi <= kFiMaxSbalzoLat; fi += 2) {
        if (3 * AreaFerro(fi) < r.AreaFerroTravettoNec) continue;
        r.DiametroFerriSbalzo = fi;
        r.FerriSbalzo = gruppo(3, fi);
        r.FerroSingoloSbalzo = gruppo(1, fi);
        return true;
    }
    r.Messaggio = std::string(kNessunDiametroSbalzoLat) + " (armatura principale dello sbalzo)";
    return false;
}

void VerificaTravettoSbalzoLat(const DatiSbalzoLat& d, double Ainf, double Asup, RisultatiSbalzoLat& r) {
    const MaterialiCalcolo& m = r.MaterialiProgetto;
    const bool alleggerito = r.SbalzoAlleggerito == 1;
    const double h = d.AltezzaSbalzo, c = d.Copriferro, i = d.InterasseTravetti;
    const double bn = d.SpessoreNervatura, s = d.SpessoreSoletta;
    // The compressed bottom: the rib of a lightened strip, the whole spacing of a solid one.
    const double b = alleggerito ? bn : i;
    if (r.MetodoCalcolo == 1) {
        SezioneRettT sez;
        sez.B = sez.Bw = b;
        sez.hf = h;
        sez.H = h;
        sez.A1 = Ainf;
        sez.A2 = Asup;
        sez.c = c;
        sez.forma = "R";
        const EsitoSLU e = CalcolaSLU_Sezione(sez, m, 0, -r.MomentoTravetto);
        if (!e.Valido) r.Messaggio = e.Errore;
        r.AsseNeutroSbalzo = e.RapportoAsseNeutro * (h - c);
        r.MomentoUltimoSbalzo = e.MomentoUltimo;
        const double fi = r.DiametroFerriSbalzo;
        const EsitoTaglio t = alleggerito
            ? VerificaTaglioSLU(m, 0, 0, r.TaglioTravetto, 0, 0, 0, i, bn, s, h, Ainf, fi, Asup, fi, c)
            : VerificaTaglioSLU(m, 0, 0, r.TaglioTravetto, 0, 0, 0, i, i, h, h, Ainf, fi, Asup, fi, c);
        r.VRdSbalzo = t.VRd;
        if (!t.Valido) r.Messaggio = t.Errore;
        return;
    }
    const EsitoTensioni t = CalcolaTensioni(m, -r.MomentoTravetto, r.TaglioTravetto, b, b, h - c, 0, Ainf, Asup, "R");
    if (!t.Valido()) r.Messaggio = t.Errore;
    r.SigmaCSbalzo = t.SigmaC;
    r.SigmaFeSbalzo = t.SigmaS;
}

}  // namespace dunor
