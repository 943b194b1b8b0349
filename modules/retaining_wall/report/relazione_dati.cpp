// Chapter 2 of the wall's limit-state report: the wall as typed, its ground profile and its soil.
#include <cmath>
#include <numbers>

#include "modules/retaining_wall/report/relazione_sl.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

template <class T>
T at(const std::vector<T>& v, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : T{};
}
int len(const std::string& s) { return static_cast<int>(s.size()); }
// "{\f1 value}pad" with the pad base − ((Len + k) mod m).
std::string cella(const std::string& apertura, const std::string& v, int base, int k, int m) {
    return "{" + apertura + " " + v + "}" + std::to_string(base - ((len(v) + k) % m));
}
bool intero(double v) { return v == std::trunc(v); }
std::string F(double v, const char* p) { return relazione::ScrittoreRelazione::F(v, p); }
std::string intero_o(double v, const char* p) { return ValoreDigitato(v, intero(v) ? "0" : p); }

struct Riga {
    const char* etichetta;
    std::string unita;
    std::string valore;
    double tab;  // the first tab stop [cm]; 0 leaves it as it was
};

void righe_valori(ScrittoreRelazioneMuro& w) {
    const DatiMuro& d = w.d;
    const bool si = w.cornice.SistemaUniMis == "SI";
    const std::string U = rt::trim(w.cornice.UMForza);
    const std::string cm = "[cm] ";
    double primo = 14;
    auto riga = [&](const Riga& r) {
        if (r.tab > 0) primo = r.tab;
        w.tabs_cm({primo, 15, 16});
        w.testo(std::string(r.etichetta) + "\t" + r.unita + r.valore);
        w.acapo(1);
    };
    riga({"Altezza del muro", cm, ValoreDigitato(d.AltezzaMuro, "0"), 14});
    riga({"Spessore in testa", cm, ValoreDigitato(d.SpessoreTesta, "0"), 0});
    riga({"Spessore al piede", cm, ValoreDigitato(d.SpessorePiede, "0"), 0});
    riga({"Pendenza paramento interno", "[%] ", ValoreDigitato(d.PendenzaParamento, "0"), 14.1});
    riga({"Altezza fondazione a monte", cm, ValoreDigitato(d.AltezzaFondMonte, "0"), 14});
    riga({"Altezza fondazione a valle", cm, ValoreDigitato(d.AltezzaFondValle, "0"), 0});
    riga({"Altezza fondazione al centro", cm, ValoreDigitato(d.AltezzaFondCentro, "0"), 0});
    riga({"Larghezza fondazione", cm, ValoreDigitato(d.LarghezzaFondazione, "0"), 0});
    riga({"Larghezza sbalzo interno", cm, ValoreDigitato(d.LarghezzaSbalzoMonte, "0"), 0});
    riga({"Profondit\xC3\xA0 di posa (rispetto al terreno a valle)", cm, ValoreDigitato(d.ProfonditaPosa, "0"), 0});
    if (d.MensolaAereaIn == 1 && d.LunghezzaMensolaAerea > 0) {
        riga({"Posizione mensola aerea (rispetto alla sommit\xC3\xA0 muro)", cm, ValoreDigitato(d.PosizioneMensolaAerea, "0"), 0});
        riga({"Lunghezza mensola aerea", cm, ValoreDigitato(d.LunghezzaMensolaAerea, "0"), 0});
        riga({"Spessore mensola aerea all'incastro", cm, ValoreDigitato(d.SpessoreMensolaAereaIncastro, "0"), 0});
        riga({"Spessore mensola aerea all'estremit\xC3\xA0", cm, ValoreDigitato(d.SpessoreMensolaAereaEstremita, "0"), 0});
    }
    if (d.Sperone == 1) {
        riga({"Lunghezza sperone", cm, ValoreDigitato(d.LunghezzaSperone, "0"), 0});
        riga({"Spessore sperone all'incastro", cm, ValoreDigitato(d.SpessoreSperoneIncastro, "0"), 0});
        riga({"Spessore sperone all'estremit\xC3\xA0", cm, ValoreDigitato(d.SpessoreSperoneEstremita, "0"), 0});
    }
    if (d.Falda == 1 && d.ProfonditaFalda > 0)
        riga({"Profondit\xC3\xA0 falda (rispetto a sommit\xC3\xA0 muro)", cm, ValoreDigitato(d.ProfonditaFalda, "0"), 0});
    riga({"Peso specifico del muro", U + "/m\xC2\xB3] ", ValoreDigitato(d.PesoSpecificoMuro, "0"), si ? 13.175 : 13.45});
    // The friction line in pieces: its label carries δ with the subscript f.
    w.tabs_cm({14.25, 15, 16});
    primo = 14.25;
    w.testo("Angolo di attrito fondazione-terreno (");
    w.simbolo("d");
    w.pedice("f");
    w.testo(")\t[\xC2\xB0] " + ValoreDigitato(d.AttritoFondazione, "0.0000"));
    w.acapo(1);
    riga({"Inclinazione piano di scorrimento fondazione", "[\xC2\xB0] ",
          F(w.r.InclinazioneBase * 180 / std::numbers::pi, "0.0000"), 0});
    const double tf = si ? 13.85 : 14.1;
    if (d.ForzaOrizzontaleTesta != 0) {
        riga({"Forza orizzontale in testa al muro", U + "] ", ValoreDigitato(d.ForzaOrizzontaleTesta, "0"), tf});
        riga({"Distanza di Fo dallo spigolo in alto a sinistra", cm, ValoreDigitato(d.DistanzaFo, "0"), 14});
    }
    if (d.ForzaVerticaleTesta != 0) {
        riga({"Forza verticale in testa al muro", U + "] ", ValoreDigitato(d.ForzaVerticaleTesta, "0"), tf});
        riga({"Distanza di Fv dallo spigolo in alto a sinistra", cm, ValoreDigitato(d.DistanzaFv, "0"), 14});
    }
    if (d.MomentoTesta != 0)
        riga({"Momento concentrato in testa al muro", U + "\xC2\xB7m] ", ValoreDigitato(d.MomentoTesta, "0"), si ? 13.425 : 13.675});
    w.acapo(2);
}

void profilo(ScrittoreRelazioneMuro& w) {
    const DatiMuro& d = w.d;
    const bool si = w.cornice.SistemaUniMis == "SI";
    const std::string U = rt::trim(w.cornice.UMForza);
    if (d.NumLatiProfilo > 0) {
        w.didascalia(" - Profilo del terreno e sovraccarico");
        TableCells t(5, d.NumLatiProfilo + 1);
        t(1, 1) = "{\\f1 Lato}12";
        t(2, 1) = "{\\f1 L\\f1\\dn5\\fs13 x\\f1\\dn0\\fs16\\b0  [cm]}11";
        t(3, 1) = "{\\f2 D\\f1 h\\f1\\b0\\fs16  [cm]}11";
        t(4, 1) = "{\\f2\\fs20 e\\f1\\b0\\fs16  [\\'b0]}13";
        t(5, 1) = "{\\f1 q\\b0\\fs16  " + U + "/m\\'b2]}" + std::to_string(8 + (si ? 2 : 3));
        for (int i = 1; i <= d.NumLatiProfilo; ++i) {
            const double lx = at(d.LatoLx, i), dh = at(d.LatoDh, i);
            t(1, i + 1) = "{\\f1\\b " + std::to_string(i) + "}15";
            t(2, i + 1) = cella("\\f1", ValoreDigitato(lx, "0"), 15, 3, 4);
            t(3, i + 1) = cella("\\f1", ValoreDigitato(dh, "0"), 15, 3, 4);
            // No slope for a vertical side: the surcharge spans the slope's column.
            if (lx > 0) t(4, i + 1) = cella("\\f1", F(std::atan(dh / lx) * 180 / std::numbers::pi, "0.0000"), 14, 2, 5);
            t(5, i + 1) = cella("\\f1", ValoreDigitato(at(d.LatoQ, i), "0"), 15, 4, 5);
        }
        w.tabella(t, "1984;1984;1984;1984;1984");
    }
    w.acapo(1);
    w.tabs_cm({2});
    w.testo("dove:");
    w.acapo(1);
    w.testo("L");
    w.pedice("x");
    w.testo("\tLunghezza di un tratto del profilo del terreno misurata orizzontalmente");
    w.acapo(1);
    w.simbolo("D");
    w.testo("h\tDislivello di un tratto del profilo del terreno");
    w.acapo(1);
    w.dimensione(12);
    w.simbolo("e");
    w.dimensione(9);
    w.testo("\tInclinazione di un tratto del profilo del terreno");
    w.acapo(1);
    w.testo("q\tSovraccarico di un tratto del profilo del terreno");
    w.acapo(2);
}

void strati(ScrittoreRelazioneMuro& w) {
    const DatiMuro& d = w.d;
    const bool si = w.cornice.SistemaUniMis == "SI";
    const bool cantina = d.TipoMuro == "Muro di cantina";
    const std::string U = rt::trim(w.cornice.UMForza);
    if (d.NumStrati > 0) {
        w.acapo(1);
        w.didascalia(" - Caratteristiche degli strati del terreno");
        TableCells t(10, d.NumStrati + 2);
        t(1, 1) = "{\\f1\\fs18\\b\\dn3 Strato\\dn0}2";
        t(2, 1) = "{\\f1\\fs18\\dn3 H\\f1\\fs12\\dn8 i\\dn0 }7";
        t(3, 1) = "{\\f2\\fs19 g\\f1\\dn7\\fs12 t\\dn0 }7";
        if (cantina) {
            t(4, 1) = "{\\f2\\fs19\\i f\\f1\\b0\\fs13 ( * ) }4";
            t(5, 1) = "{\\f1\\fs18 C\\b0\\fs13 ( * )\\f1\\dn5 }7";
            t(6, 1) = "{\\f2\\fs19\\i d\\f1\\b0\\fs13 ( * )\\f1\\dn5 }4";
        } else {
            t(4, 1) = "{\\f2\\fs19\\i\\dn3 f\\dn0 }7";
            t(5, 1) = "{\\f1\\fs18\\dn3 C\\dn0 }7";
            t(6, 1) = "{\\f2\\fs19\\i\\dn3 d\\dn0 }7";
        }
        t(7, 1) = "{\\f1\\fs18 C\\f1\\dn5\\fs12 a\\f1\\dn0 }6";
        t(8, 1) = "{\\f1\\fs18\\dn3 E\\f1\\dn0 }7";
        t(9, 1) = "{\\f2\\fs18 g\\f1\\dn7\\fs12 sat\\dn0 }5";
        t(10, 1) = "{\\f1\\fs18 C\\dn5\\fs12 u\\dn0 }6";
        const std::string m3 = "{\\f1\\fs16 " + U + "/m\\'b3]}" + (si ? "2" : "3");
        const std::string cm2 = "{\\f1\\fs16 " + U + "/cm\\'b2]}0";
        const std::string gradi = "{\\f1\\fs16 [\\'b0]}6";
        // The units' first cell is there but empty, so that nothing spans it.
        t(1, 2) = "{\\f1 }0";
        t(2, 2) = "{\\f1\\b0\\fs16 [cm]}5";
        t(3, 2) = m3;
        t(4, 2) = gradi;
        t(5, 2) = cm2;
        t(6, 2) = gradi;
        t(7, 2) = cm2;
        t(8, 2) = cm2;
        t(9, 2) = m3;
        t(10, 2) = cm2;
        for (int i = 1; i <= d.NumStrati; ++i) {
            const StratoTerreno s = at(d.Strati, i);
            const int r = i + 2;
            t(1, r) = "{\\f1\\b " + std::to_string(i) + "}7";
            t(2, r) = i == d.NumStrati ? "{\\f1 ---}6" : cella("\\f1\\b0", ValoreDigitato(s.AltezzaStrato, "0"), 7, 3, 4);
            t(3, r) = cella("\\f1", ValoreDigitato(s.PesoSpecifico, "0"), 7, 3, 4);
            t(4, r) = cella("\\f1", intero_o(s.AngoloAttrito, "0.0000"), 7, 6, 7);
            t(5, r) = cella("\\f1", intero_o(s.Coesione, "0.00"), 7, 5, 6);
            t(6, r) = cella("\\f1", intero_o(s.AttritoTerraMuro, "0.0000"), 8, 6, 7);
            t(7, r) = cella("\\f1", intero_o(s.Adesione, "0.000"), 7, 5, 6);
            t(8, r) = cella("\\f1", ValoreDigitato(s.ModuloEdometrico, "0"), 7, 3, 4);
            t(9, r) = cella("\\f1", ValoreDigitato(s.PesoSaturo, "0"), 7, 3, 4);
            t(10, r) = cella("\\f1", intero_o(s.CoesioneNonDrenata, "0.000"), 7, 5, 6);
        }
        w.tabella(t, "992;992;992;992;992;992;992;992;992;992");
    }
    if (cantina) {
        w.dimensione(8);
        w.testo("    (*) Valori a riposo valutati come 2/3 dei valori caratteristici corrispondenti.");
        w.acapo(1);
        w.dimensione(9);
    }
    w.acapo(1);
    w.tabs_cm({2});
    w.testo("dove:");
    w.acapo(1);
    auto voce = [&](const char* lettera, const char* simbolo, const char* pedice, const char* testo) {
        if (lettera) w.testo(lettera);
        if (simbolo) w.simbolo(simbolo);
        if (pedice) w.pedice(pedice);
        w.testo(std::string("\t") + testo);
        w.acapo(1);
    };
    voce("H", nullptr, "i", "Altezza dello strato di terreno");
    voce("E", nullptr, nullptr, "Modulo elastico dello strato di terreno");
    voce(nullptr, "g", "t", "Peso specifico dello strato di terreno");
    voce(nullptr, "g", "sat", "Peso specifico saturo dello strato di terreno");
    voce(nullptr, "f", nullptr, "Angolo di attrito interno dello strato di terreno");
    voce("C", nullptr, nullptr, "Coesione dello strato di terreno");
    voce(nullptr, "d", nullptr, "Angolo di attrito terra-muro dello strato di terreno");
    voce("C", nullptr, "a", "Adesione terreno-muro");
    voce("C", nullptr, "u", "Coesione non drenata dello strato di terreno");
    w.acapo(1);
}

void profili_inferiori(ScrittoreRelazioneMuro& w) {
    const DatiMuro& d = w.d;
    if (d.NumStrati <= 1) return;
    w.box.SetSelFontName("Verdana");
    w.corsivo(true);
    w.box.SetSelUnderline(false);
    for (int k = 1; k < d.NumStrati; ++k) {
        const StratoTerreno s = at(d.Strati, k);
        w.acapo(1);
        w.centrato();
        w.corsivo(true);
        ++w.NumTabella;
        w.testo("Tab. " + std::to_string(w.NumTabella) + " - Profilo inferiore strato n." + std::to_string(k) + " (H");
        w.pedice("i");
        w.testo("=" + rt::number_text(static_cast<float>(s.AltezzaStrato)) + ")");
        w.acapo(1);
        w.dimensione(2);
        w.testo(" ");
        w.acapo(1);
        w.dimensione(9);
        w.grassetto(false);
        w.corsivo(false);
        w.sinistra();
        const int n = std::max(0, s.NumLatiProfiloInf);
        TableCells t(3, n + 1);
        t(1, 1) = "{\\f1 Lato}23";
        t(2, 1) = "{\\f2\\fs16 D\\f1 x\\f1\\b0  [cm]}21";
        t(3, 1) = "{\\f2\\fs16 D\\f1 y\\f1\\b0  [cm]}21";
        for (int j = 1; j <= n && j + 1 < static_cast<int>(s.XProfiloInf.size()); ++j) {
            const auto ju = static_cast<std::size_t>(j);
            t(1, j + 1) = "{\\f1\\b " + std::to_string(j) + "}26";
            t(2, j + 1) = cella("\\f1\\b", rt::number_text(static_cast<float>(s.XProfiloInf[ju + 1] - s.XProfiloInf[ju])), 26, 5, 6);
            t(3, j + 1) = cella("\\f1\\b", rt::number_text(static_cast<float>(s.YProfiloInf[ju + 1] - s.YProfiloInf[ju])), 26, 5, 6);
        }
        w.tabella(t, "3310;3305;3305");
        w.acapo(1);
    }
    w.testo("H");
    w.pedice("i");
    w.testo(" = Spessore iniziale dello strato a ridosso del muro.");
    w.acapo(1);
}

}  // namespace

void CapitoloDatiProgetto(ScrittoreRelazioneMuro& w) {
    w.acapo(1);
    w.capitolo("Dati di progetto");
    w.acapo(1);
    w.centrato();
    w.acapo(1);
    w.immagine_o_segnaposto("_Muro.bmp");
    w.acapo(2);
    w.sinistra();
    w.acapo(1);
    w.grassetto(true);
    w.dimensione(9);
    w.testo("Caratteristiche geometriche dell\xE2\x80\x99opera");
    w.acapo(1);
    // The body in the report's running weight.
    w.grassetto(false);
    w.tabs_cm({14, 15, 16});
    w.testo("Di seguito vengono messi in evidenza gli aspetti dimensionali e le caratteristiche geotecniche del muro di ");
    w.acapo(1);
    w.testo("sostegno e del terreno. Nei calcoli si far\xC3\xA0 riferimento ad una profondit\xC3\xA0 del muro pari ad un metro.");
    w.acapo(2);
    righe_valori(w);
    profilo(w);
    strati(w);
    profili_inferiori(w);
}

}  // namespace dunor
