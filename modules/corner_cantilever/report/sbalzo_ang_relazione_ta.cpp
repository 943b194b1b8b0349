#include "modules/corner_cantilever/report/sbalzo_ang_relazione_ta.h"

#include "modules/corner_cantilever/report/sbalzo_ang_scrittore.h"

namespace dunor::relazione_sbalzo_ang {

namespace {

using relazione::ScrittoreRelazione;

// "value < limit" (or " > ") of a stress line, the sign the check just set.
std::string contro(const ScrittoreSbalzoAng& w, double valore, double limite) {
    return w.Ucm2() + ScrittoreRelazione::F(valore, "0.0") + w.segno + ScrittoreRelazione::W(limite);
}

void tensioni(ScrittoreSbalzoAng& w, double sf, double sc, double tau, int dopo) {
    const DatiSbalzoAng& d = w.d;
    w.verifica(sf > d.SigmaFeAmm);
    w.marcata(w.TS(), "Tensione massima nell'acciaio", contro(w, sf, d.SigmaFeAmm));
    w.verifica(sc > d.SigmaCAmm);
    w.marcata(w.TS(), "Tensione massima nel cls", contro(w, sc, d.SigmaCAmm));
    w.verifica(tau > d.TauC1);
    w.marcata(w.TS(), "Tensione tangenziale massima", contro(w, tau, d.TauC1), dopo);
}

}  // namespace

void CorpoTA(ScrittoreSbalzoAng& w) {
    const DatiSbalzoAng& d = w.d;
    const RisultatiSbalzoAng& r = w.r;
    w.titoletto(" Metodo di calcolo e verifica");
    w.testo("Tensioni Ammissibili.");
    w.acapo(2);
    w.schema_statico();
    w.pianta();

    w.capitolo("1.  DATI GEOMETRICI ED ELASTICI");
    w.geometria();
    const std::string um2 = w.cornice.UMForza + "/m\xC2\xB2] ";
    // The three loads the run carries (q = G1 + G2 + Q, each by a factor of 1).
    w.riga(w.T(-45, -55), "Carico permanente sullo sbalzo (G1)", um2 + w.D(r.CaricoG1));
    w.riga(w.T(-45, -55), "Carico permanente non strutturale sullo sbalzo (G2)", um2 + w.D(r.CaricoG2));
    w.riga(w.T(-45, -55), "Carico accidentale sullo sbalzo (Q)", um2 + w.D(r.CaricoQ));
    w.acapo(1);
    w.riga(10, "Tipo di acciaio", w.m.TipoAcciaio.empty() ? d.TipoAcciaio : w.m.TipoAcciaio);
    w.riga(w.TS(), "Tensione ammissibile dell'acciaio", w.Ucm2() + w.D(d.SigmaFeAmm));
    w.acapo(1);
    w.riga(10, "Classe del calcestruzzo", w.m.ClasseCls.empty() ? d.ClasseCls : w.m.ClasseCls);
    w.riga(w.TS(), "Resistenza caratteristica cubica", w.Ucm2() + w.F(d.Rck, "0"));
    w.riga(w.TS(), "Tensione ammissibile del cls", w.Ucm2() + w.D(d.SigmaCAmm));
    w.riga(w.TS(), "Tensione tang. minima da taglio", w.Ucm2() + w.F(d.TauC0, "0.0"));
    w.riga(w.TS(), "Tensione tang. massima da taglio", w.Ucm2() + w.F(d.TauC1, "0.0"));
    w.riga(w.TS(), "Tensione tang. da taglio e torsione", w.Ucm2() + w.F(d.TauTorsione, "0.0"));
    w.riga(10, "Coeff. di omogeneizzazione", w.F(d.CoeffOmog, "#"), 3);

    w.capitolo("2.  SOLLECITAZIONI E ARMATURE");
    w.trave_dimensioni();
    w.riga(-32, "Area di ferro", "[cm\xC2\xB2] " + w.F(r.AreaFerroTraveNec, "0.0"));
    w.riga(10, "Armatura superiore", r.FerriSupTrave.empty() ? std::string("-") : r.FerriSupTrave);
    w.riga(10, "Armatura inferiore", r.FerriInfTrave.empty() ? std::string("-") : r.FerriInfTrave);
    w.riga(-49, "Armatura a staffe necessaria",
           "[cm\xC2\xB2/m] " + w.F(r.AreaStaffeNec, "0.00") + " (" + r.StaffeTrave + ")");
    if (!w.v.ErroreTrave.empty()) {
        w.non_verificabile("della trave di contrappeso", w.v.ErroreTrave);
        w.acapo(1);
    } else {
        tensioni(w, r.SigmaFeTrave, r.SigmaCTrave, r.TauTrave, 2);
    }

    w.sbalzo_forze("0.0");
    if (!w.v.ErroreSbalzo.empty())
        w.non_verificabile("dello sbalzo d'angolo", w.v.ErroreSbalzo);
    else
        tensioni(w, r.SigmaFeSbalzo, r.SigmaCSbalzo, r.TauSbalzo, 2);
}

}  // namespace dunor::relazione_sbalzo_ang
