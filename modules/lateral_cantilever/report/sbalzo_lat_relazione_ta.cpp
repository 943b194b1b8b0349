// The lateral cantilever's allowable-stress report.
#include "modules/lateral_cantilever/report/sbalzo_lat_relazione_ta.h"

#include <cmath>

#include "modules/lateral_cantilever/report/sbalzo_lat_verifiche_sl.h"

namespace dunor {

namespace {

using relazione::ScrittoreSbalzoLat;

void carichi(ScrittoreSbalzoLat& w) {
    const RisultatiSbalzoLat& r = w.r;
    w.titoletto("  Carichi:");
    const int t = w.ts(505);
    // All three loads the run carries: the moment is for G1 + G2 + Q.
    w.riga(t, "Carico permanente sul solaio\t" + w.Um2() + w.W(r.CaricoG1));
    w.riga(t, "Carico permanente non strutturale sul solaio\t" + w.Um2() + w.W(r.CaricoG2));
    w.riga(t, "Carico accidentale sul solaio\t" + w.Um2() + w.W(r.CaricoQ), 2);
}

void materiali(ScrittoreSbalzoLat& w) {
    const DatiSbalzoLat& d = w.d;
    w.titoletto("  Materiali:");
    const int t = w.ts(497);
    const auto tensione = [&](const char* et, const std::string& v, int dopo = 1) { w.riga(t, std::string(et) + "\t" + w.Ucm2() + v, dopo); };
    w.riga(560, "Classe del calcestruzzo\t" + w.ClasseCls());
    tensione("Resistenza caratteristica cubica", w.F(d.Rck, "0"));
    tensione("Tensione amm. del cls", w.W(d.SigmaCAmm));
    tensione("Tensione tang. minima da taglio", w.W(d.TauC0));
    tensione("Tensione tang. massima da taglio", w.W(d.TauC1));
    tensione("Tensione tang. da taglio e torsione", w.W(d.TauTorsione), 2);
    w.riga(560, "Tipo di acciaio\t" + w.TipoAcciaio());
    tensione("Tensione amm. dell'acciaio", w.W(d.SigmaFeAmm));
    w.riga(560, "Coefficiente di omogeneizzazione\t" + w.F(d.CoeffOmog, "#"), 2);
    w.acapo(3);
    w.acapo(2);
}

// A stress against its allowable value: printed as its size, judged as its size.
void tensione(ScrittoreSbalzoLat& w, const char* et, double s, double amm, int dopo = 1) {
    w.controllo(std::fabs(s) > amm, [&] { w.riga(w.ts(497), std::string(et) + "\t" + w.Ucm2() + w.F(std::fabs(s), "0.0"), dopo); });
}

void capitolo2(ScrittoreSbalzoLat& w) {
    const RisultatiSbalzoLat& r = w.r;
    const DatiSbalzoLat& d = w.d;
    w.capitolo("2.  SOLLECITAZIONI E ARMATURE");
    w.contrappeso_forze();
    w.corsivo_riga("Verifiche:");
    tensione(w, "Tensione massima nell'acciaio", r.SigmaFeTrave, d.SigmaFeAmm);
    tensione(w, "Tensione massima nel cls", r.SigmaCTrave, d.SigmaCAmm);
    tensione(w, "Tensione tangenziale massima", r.TauTrave, d.TauC1, 2);

    w.sbalzo_forze(505, true);
    w.corsivo_riga("Verifiche:");
    tensione(w, "Tensione massima nell'acciaio", r.SigmaFeSbalzo, d.SigmaFeAmm);
    tensione(w, "Tensione massima nel cls", r.SigmaCSbalzo, d.SigmaCAmm, 2);
    relazione::CarichiIndottiSbalzoLat(w, true);
}

}  // namespace

EsitoRelazione CreaFileRTF_TASbalzoLat(platform::RichTextBox& box, const ContestoRelazioneSbalzoLat& c) {
    return relazione::ScriviRelazioneSbalzoLat(box, c, [](ScrittoreSbalzoLat& w) {
        w.base = 10;
        w.apertura();
        w.dimensione(9.75);
        w.sinistra();
        w.titoletto("Metodo di calcolo e verifica:");
        w.testo("Tensioni Ammissibili.");
        w.acapo(2);
        w.dimensione(w.base);
        w.schema_statico(1);
        w.pianta();
        w.capitolo("1.  DATI GEOMETRICI ED ELASTICI");
        w.geometria(false);
        carichi(w);
        materiali(w);
        capitolo2(w);
        w.computo();
    });
}

}  // namespace dunor
