// The global-stability chapter of the wall's limit-state report.
#include "modules/retaining_wall/report/relazione_stabilita.h"

#include <cmath>
#include <stdexcept>

#include "modules/retaining_wall/report/relazione_sl1.h"
#include "runtime/format.h"

namespace dunor {

using namespace cella_muro;

namespace {

constexpr double kPi = 3.14159265358979323846;

std::string F(double v, const char* p) { return rt::format_number(v, p); }

struct Condizione {
    const char* titolo;
    const char* etichetta_fs;
    const char* didascalia_secondaria;
    const char* testa_1;
    const char* testa_5;
    const char* suffisso;
};
const Condizione kCondizioni[3] = {
    {"Verifica stabilit\xC3\xA0 globale in condizioni statiche", "Fattore di sicurezza del versante (FS)",
     " Fattori di sicurezza griglia secondaria", "{\\f1\\fs16 Cerchio n.}2", "{\\f1 FS}2", "_Stat"},
    {"Verifica stabilit\xC3\xA0 globale in condizioni sismiche Kv(+)",
     "Fattore di sicurezza sismico (Kv>0) del versante (FS)", " Fattori di sicurezza griglia secondaria",
     "{\\f1\\fs15 Cerchio n.}2", "{\\f1  FS}2", "_Sism(+)"},
    {"Verifica stabilit\xC3\xA0 globale in condizioni sismiche Kv(-)",
     "Fattore di sicurezza sismico (Kv<0) del versante (FS)", "Fattori di sicurezza griglia secondaria",
     "{\\f1\\fs15 Cerchio n.}2", "{\\f1 FS}2", "_Sism(-)"},
};

// The body lines of a condition block.
void corpo(ScrittoreRelazioneMuro& w) {
    w.box.SetSelFontName("Verdana");
    w.grassetto(false);
    w.corsivo(false);
    w.box.SetSelUnderline(false);
    w.dimensione(9);
    w.sinistra();
}

// A node's cells: "---" where no circle with a factor was found at that centre.
std::string nodo(const NodoPendio& n, double v, const char* p) { return n.Valido ? F(v, p) : "---"; }

void legenda_strisce(ScrittoreRelazioneMuro& w) {
    w.sinistra();
    w.acapo(1);
    w.testo("con:");
    w.acapo(1);
    w.tabs_cm({1, 2.5});
    auto voce = [&](const char* s, const char* pedice, const char* testo) {
        w.testo(std::string("\t") + s);
        if (pedice) w.pedice(pedice);
        w.testo(std::string("\t") + testo);
        w.acapo(1);
    };
    voce("H", "m", "altezza media del concio");
    voce("b", nullptr, "larghezza del concio");
    voce("h", "w", "altezza del concio immerso");
    voce("c", nullptr, "coesione strato di terreno alla base del concio");
    voce("L", nullptr, "lunghezza corda alla base del concio");
    w.testo("\t");
    w.dimensione(12);
    w.simbolo("a");
    w.dimensione(9);
    w.box.SetSelFontName("Verdana");
    w.testo("\tinclinazione corda sull'orizzontale");
    w.acapo(1);
    voce("W", "i", "peso del concio e relativi carichi applicati");
    voce("N", "i", "sforzo normale alla base del concio");
    voce("S", "i", "sforzo di taglio sollecitante alla base del concio");
    voce("U", "i", "sforzo dovuto alla pressione neutra alla base del concio");
    voce("T", "i", "sforzo di taglio resistente alla base del concio");
}

const CondizionePendio& condizione(const RisultatiPendio& p, int j) {
    const CondizionePendio& c = p.Condizioni[static_cast<std::size_t>(j)];
    if (!c.Calcolata) {
        static const char* nomi[3] = {"statica", "sismica Kv(+)", "sismica Kv(-)"};
        throw std::runtime_error(std::string("la verifica di stabilit\xC3\xA0 globale non \xC3\xA8 stata eseguita "
                                             "per la condizione ") +
                                 nomi[j]);
    }
    return c;
}

void blocco(ScrittoreRelazioneMuro& w, const RisultatiPendio& p, int j) {
    const CondizionePendio& c = condizione(p, j);
    const Condizione& k = kCondizioni[j];
    corpo(w);
    w.tabs_cm({14.2});
    w.testo("Origine degli assi (X=0; Y=0): spigolo superiore sinistro mensola verticale");
    w.acapo(1);
    w.testo("Ascissa del centro della superficie di scorrimento (X");
    w.pedice("c");
    w.testo(")\t[m] " + F(c.XcCritico / 100, "0.00"));
    w.acapo(1);
    w.testo("Ordinata del centro della superficie di scorrimento (Y");
    w.pedice("c");
    w.testo(")\t[m] " + F(c.YcCritico / 100, "0.00"));
    w.acapo(1);
    w.testo("Raggio della superficie di scorrimento (R)\t[m] " + F(c.RaggioCritico / 100, "0.00"));
    w.acapo(1);
    w.testo("Sviluppo dell'arco di cerchio (S)\t[m] " +
            F(c.RaggioCritico / 100 * (c.AngoloMonteCritico - c.AngoloValleCritico), "0.00"));
    w.acapo(1);
    w.tabs_cm({14.05});
    w.testo("Larghezza delle strisce (L");
    w.pedice("s");
    w.testo(")\t[cm] " + ValoreDigitato(w.d.AmpiezzaStrisce, "0.0"));
    w.acapo(1);
    w.tabs_cm({14.95});
    w.testo("Coefficiente parziale resistenza a scorrimento globale (");
    w.simbolo("g");
    w.pedice("R");
    w.testo(")\t" + ValoreDigitato(w.d.CoeffStatici.GammaR[kVerStabilitaGlobale], "0.0"));
    w.acapo(1);
    // The factor is already divided by γR: below 1 fails, exactly 1 holds.
    const bool fallisce = c.FsMin < 1;
    w.verifica(fallisce);
    w.testo(std::string(k.etichetta_fs) + "\t" + F(c.FsMin, "0.000") + " " + (fallisce ? " < " : " > ") + "1");
    w.fine_riga();
    w.acapo(1);

    w.acapo(1);
    corpo(w);
    w.grassetto(true);
    w.testo(" Fattori di sicurezza griglia");
    w.acapo(1);
    w.grassetto(false);
    const GrigliaPendio& g1 = c.Griglia1;
    w.testo("Dimensioni maglia principale: d");
    w.pedice("x");
    w.testo("=" + F(g1.MagliaX, "0") + " cm; d");
    w.pedice("y");
    w.testo("=" + F(g1.MagliaY, "0") + " cm");
    w.acapo(1);
    w.testo("Griglia principale: nodi orizz. = " + std::to_string(g1.NodiH) + "; nodi vert. = " +
            std::to_string(g1.NodiV));
    w.acapo(2);
    w.didascalia(" - Fattori di sicurezza griglia");
    w.tabella(TabellaGrigliaPrimaria(c), "1920;2000;2000;2000;2000");
    w.acapo(2);

    if (c.Secondaria) {
        const GrigliaPendio& g2 = c.Griglia2;
        corpo(w);
        w.grassetto(true);
        w.testo(" Fattori di sicurezza griglia secondaria");
        w.acapo(1);
        w.grassetto(false);
        w.testo("Dimensioni maglia secondaria: d");
        w.pedice("x");
        w.testo("=" + F(g2.MagliaX, "0") + " cm; d");
        w.pedice("y");
        w.testo("=" + F(g2.MagliaY, "0") + " cm");
        w.acapo(1);
        w.testo("Griglia secondaria: nodi orizz. = " + std::to_string(g2.NodiH) + "; nodi vert. = " +
                std::to_string(g2.NodiV));
        w.acapo(2);
        // The secondary grid's caption carries no table number.
        w.centrato();
        w.corsivo(true);
        w.testo(k.didascalia_secondaria);
        w.acapo(1);
        w.dimensione(4);
        w.testo(" ");
        w.acapo(1);
        w.sinistra();
        // Centred, the columns sized from their texts.
        const TableCells t2 = TabellaGrigliaSecondaria(c, j);
        ScriviTabellaRTF(w.box, t2.rows(), t2.columns(), t2, "C", "L", "");
        w.acapo(2);
    }

    corpo(w);
    w.didascalia(" - Parametri delle strisce per il cerchio critico n. " + std::to_string(c.NodoCritico));
    w.tabella(TabellaStrisce(w, c), "920;900;900;900;900;900;900;900;900;900;900");
    corpo(w);
    if (j == 0) {
        legenda_strisce(w);
        w.centrato();
        w.acapo(1);
    } else {
        w.acapo(2);
        w.centrato();
        w.acapo(1);
    }
    w.immagine_o_segnaposto(std::string(k.suffisso) + "_Pendio.bmp");
    w.acapo(1);
    w.sinistra();
}

}  // namespace

TableCells TabellaGrigliaPrimaria(const CondizionePendio& c) {
    const GrigliaPendio& g = c.Griglia1;
    const int n = g.NodiH * g.NodiV;
    TableCells t(5, 1 + n);
    t(1, 1) = "{\\f1\\fs17 Cerchio n.}7";
    t(2, 1) = "{\\f1\\fs17 X\\dn5\\fs14 c\\dn0\\fs17\\b0  [cm]}11";
    t(3, 1) = "{\\f1\\fs17 Y\\dn5\\fs14 c\\dn0\\fs17\\b0  [cm]}11";
    t(4, 1) = "{\\f1\\fs17 R\\f1\\b0  [cm]}12";
    t(5, 1) = "{\\f1\\fs17 FS}14";
    // The critical centre is this grid's only when the search found it here.
    const int critico = c.GrigliaCritica == 1 ? c.NodoCritico : 0;
    for (int k = 1; k <= n; ++k) {
        const NodoPendio& x = Voce(g.Nodi, k - 1, "Griglia1.Nodi");
        const std::string stile = k == critico ? "\\cf0\\b " : "\\cf1 ";
        auto cella = [&](const std::string& v, int kk) {
            return "{\\f1" + stile + v + "}" + std::to_string(Spazi(kk, 4, 5, static_cast<int>(v.size())));
        };
        t(1, k + 1) = cella(F(k, "0"), 15);
        t(2, k + 1) = cella(nodo(x, x.Xc, "0"), 16);
        t(3, k + 1) = cella(nodo(x, x.Yc, "0"), 16);
        t(4, k + 1) = cella(nodo(x, x.Raggio, "0"), 16);
        t(5, k + 1) = cella(nodo(x, x.Fs, "0.000"), 16);
    }
    return t;
}

TableCells TabellaGrigliaSecondaria(const CondizionePendio& c, int j) {
    const GrigliaPendio& g = c.Griglia2;
    const int n = g.NodiH * g.NodiV;
    TableCells t(5, 1 + n);
    t(1, 1) = kCondizioni[j].testa_1;
    t(2, 1) = "{\\f1 X\\dn9\\fs14 c\\dn0\\fs18\\b0  [cm]}2";
    t(3, 1) = "{\\f1 Y\\dn9\\fs14 c\\dn0\\fs18\\b0  [cm]}2";
    t(4, 1) = "{\\f1 R\\f1\\b0  [cm]}2";
    t(5, 1) = kCondizioni[j].testa_5;
    for (int k = 1; k <= n; ++k) {
        const NodoPendio& x = Voce(g.Nodi, k - 1, "Griglia2.Nodi");
        t(1, k + 1) = F(k, "0");
        t(2, k + 1) = nodo(x, x.Xc, "0");
        t(3, k + 1) = nodo(x, x.Yc, "0");
        t(4, k + 1) = nodo(x, x.Raggio, "0");
        t(5, k + 1) = nodo(x, x.Fs, "0.000");
    }
    return t;
}

TableCells TabellaStrisce(const ScrittoreRelazioneMuro& w, const CondizionePendio& c) {
    const Unita un = UnitaMuro(w.cornice);
    const int n = c.NumStrisceCritico;
    TableCells t(11, n + 2);
    const char* testa[11] = {"{\\f1\\fs17\\dn3 Concio}2",      "{\\f1\\fs17 H\\dn5\\fs14 m}5",
                             "{\\f1\\fs17\\dn3 b}7",           "{\\f1\\fs17 h\\dn5\\fs14 w}5",
                             "{\\f1\\fs17 c\xC2\xB7L}5",       "{\\f2\\fs20 a}6",
                             "{\\f1\\fs17 W\\dn5\\fs14 i}5",   "{\\f1\\fs17 N\\dn5\\fs14 i}5",
                             "{\\f1\\fs17 S\\dn5\\fs14 i}5",   "{\\f1\\fs17 U\\dn5\\fs14 i}5",
                             "{\\f1\\fs17 T\\dn5\\fs14 i}5"};
    for (int k = 0; k < 11; ++k) t(k + 1, 1) = testa[k];
    t(1, 2) = "{\\f1\\fs17 n.}7";
    for (int k = 2; k <= 4; ++k) t(k, 2) = "{\\f1\\fs17 [m]}5";
    t(5, 2) = "{\\f1\\fs17 " + un.forza + "/m]}2";
    t(6, 2) = "{\\f1\\fs17 [\xC2\xB0]}6";
    for (int k = 7; k <= 11; ++k) t(k, 2) = "{\\f1\\fs17 " + un.forza + "]}4";
    auto forza = [&](double v) { return F(v / un.u, un.formato); };
    // Record 0 is the boundary at the circle's exit on the hill side: its height is 0.
    for (int i = 1; i <= n; ++i) {
        const StrisciaPendio& s = Voce(c.Strisce, i, "Strisce");
        const StrisciaPendio& prima = Voce(c.Strisce, i - 1, "Strisce");
        const StratoTerreno& strato = Voce(w.d.Strati, s.Strato, "Strati");
        const std::string v[11] = {
            F(i, "0"),
            F((s.AltezzaSinistra + prima.AltezzaSinistra) / 200, "0.00"),
            F(s.Larghezza / 100, "0.00"),
            F(s.AltezzaAcqua / 100, "0.00"),
            forza(strato.Coesione * s.LunghezzaBase * 100),
            F(s.AngoloBase * 180 / kPi, "0.00"),
            forza(s.Peso + s.Sovraccarico + s.ForzaTesta),
            forza(s.ForzaNormale),
            forza(s.ForzaTangente),
            forza(s.SpintaNeutra),
            forza(s.ForzaResistente),
        };
        for (int k = 0; k < 11; ++k) t(k + 1, i + 2) = Valore(v[k], 7, 5, 6);
    }
    return t;
}

void CapitoloStabilitaGlobale(ScrittoreRelazioneMuro& w, const RisultatiPendio& pendio) {
    // Every condition the report prints must have been computed: checked before any line.
    condizione(pendio, 0);
    if (w.d.AnalisiSismica != 0) condizione(pendio, 1), condizione(pendio, 2);
    w.acapo(1);
    w.capitolo("Verifica stabilit\xC3\xA0 globale");
    w.acapo(2);
    w.testo("La verifica di stabilit\xC3\xA0 globale del complesso opera di sostegno-terreno viene effettuata "
            "secondo l\xE2\x80\x99" "Approccio 1 ");
    w.testo("- Combinazione 2: (A2+M2+R2) adoperando il coefficiente parziale del gruppo (R2) per i fronti di scavo: ");
    w.testo("Tabella 6.8.I");
    w.acapo(2);
    w.grassetto(true);
    w.testo(kCondizioni[0].titolo);
    w.acapo(1);
    blocco(w, pendio, 0);
    if (w.d.AnalisiSismica != 0)
        for (int j = 1; j <= 2; ++j) {
            w.acapo(3);
            w.box.SetSelFontName("Verdana");
            w.dimensione(14);
            w.grassetto(true);
            w.testo(kCondizioni[j].titolo);
            w.acapo(1);
            blocco(w, pendio, j);
        }
}

}  // namespace dunor
