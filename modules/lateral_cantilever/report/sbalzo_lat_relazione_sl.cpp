// The lateral cantilever's limit-state report: its own steps on the shared frame.
#include "modules/lateral_cantilever/report/sbalzo_lat_relazione_sl.h"

#include "common/report/legami_materiali.h"
#include "modules/lateral_cantilever/report/sbalzo_lat_relazione_ta.h"
#include "modules/lateral_cantilever/report/sbalzo_lat_verifiche_sl.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

using relazione::ScrittoreSbalzoLat;

void metodo(ScrittoreSbalzoLat& w) {
    w.dimensione(10);
    w.sinistra();
    w.testo(std::string("Elaborazioni eseguite secondo le norme italiane ") +
            (w.m.Fyk == 4500 ? "(D.M. 17/01/2018)" : "(D.M. 14/9/2005)") +
            " col metodo semiprobabilistico agli Stati Limite.");
    w.acapo(2);
    w.dimensione(w.base);
}

void legami(ScrittoreSbalzoLat& w) {
    w.titoletto("Diagrammi costitutivi dei materiali:", 2);
    relazione::LegameCalcestruzzo(w, w.m);
    w.acapo(1);
    relazione::LegameAcciaio(w, w.m);
    w.acapo(1);
}

void carichi(ScrittoreSbalzoLat& w) {
    const RisultatiSbalzoLat& r = w.r;
    w.titoletto("  Carichi:");
    const int t = w.ts(505);
    const std::string u = w.Um2();
    w.riga_pedice(t, "Valore caratteristico fisso strutturale (G", "1", u + w.W(r.CaricoG1));
    w.riga_pedice(t, "Valore caratteristico fisso non strutturale (G", "2", u + w.W(r.CaricoG2));
    w.riga_pedice(t, "Valore caratteristico variabile (Q", "k1", u + w.W(r.CaricoQ), 2);
    const auto calcolo = [&](const char* prima, const char* ped1, const char* lettera, const char* ped2, double v, int dopo) {
        w.tab(t);
        w.testo(prima);
        w.simbolo("g");
        w.pedice(ped1);
        w.testo(lettera);
        w.pedice(ped2);
        w.testo(")\t" + u + w.W(v));
        w.acapo(dopo);
    };
    calcolo("Valore di calcolo fisso strutturale (", "G1", "\xC2\xB7G", "1", r.CaricoG1Calcolo, 1);
    calcolo("Valore di calcolo fisso non strutturale (", "G2", "\xC2\xB7G", "2", r.CaricoG2Calcolo, 1);
    calcolo("Valore di calcolo variabile (", "Q1", "\xC2\xB7Q", "k1", r.CaricoQCalcolo, 2);
}

void materiali(ScrittoreSbalzoLat& w) {
    const MaterialiCalcolo& m = w.m;
    w.titoletto("  Materiali:");
    w.riga(560, "Classe del calcestruzzo\t" + w.ClasseCls());
    const int t = w.ts(497);
    const std::string u = w.Ucm2();
    w.riga_pedice(t, "Resistenza caratteristica cubica (R", "ck",
                  w.cornice.UMForza + "/cm\xC2\xB2]" + (w.d.Rck > 0 ? " " : "") + rt::number_text(w.d.Rck));
    w.riga_pedice(t, "Resistenza caratteristica cilindrica (f", "ck", u + w.W(m.Fck));
    w.riga_pedice(t, "Resistenza di calcolo del cls (f", "cd", u + w.W(m.Fcd));
    w.tab(t);
    w.testo("Resistenza tangenziale di calcolo (");
    w.simbolo("t");
    w.pedice("Rd");
    w.testo(")\t" + u + w.W(m.TauRd));
    w.acapo(1);
    // The mean flexural tensile strength, the one the cracking moment uses.
    w.riga_pedice(t, "Resistenza a trazione per flessione (f", "cfm", u + w.W(m.Fcfm), 2);
    w.riga(560, "Tipo di acciaio\t" + w.TipoAcciaio());
    w.riga_pedice(t, "Tensione caratteristica di snervamento (f", "yk", u + w.W(m.Fyk));
    w.riga_pedice(t, "Resistenza di calcolo dell'acciaio (f", "yd", u + w.W(m.Fyd));
    w.acapo(2);
}

}  // namespace

EsitoRelazione CreaFileRTF_SLSbalzoLat(platform::RichTextBox& box, const ContestoRelazioneSbalzoLat& c) {
    return relazione::ScriviRelazioneSbalzoLat(box, c, [](ScrittoreSbalzoLat& w) {
        w.base = 9.75;
        w.apertura();
        metodo(w);
        w.schema_statico(2);
        legami(w);
        w.pianta();
        w.capitolo("1.  DATI GEOMETRICI ED ELASTICI");
        w.geometria(true);
        carichi(w);
        materiali(w);
        relazione::Capitolo2SLSbalzoLat(w);
        w.computo();
    });
}

EsitoRelazione CreaFileRTFSbalzoLat(platform::RichTextBox& box, const ContestoRelazioneSbalzoLat& c) {
    const bool sl = c.Risultati ? c.Risultati->MetodoCalcolo == 1 : c.Dati && c.Dati->MetodoCalcolo == 1;
    return sl ? CreaFileRTF_SLSbalzoLat(box, c) : CreaFileRTF_TASbalzoLat(box, c);
}

}  // namespace dunor
