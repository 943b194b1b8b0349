// Chapter "Pericolosità sismica" of the wall's limit-state report: the limit states considered,
// the site's data, the reduction and seismic coefficients, the soil category, the seismic action
// of the two limit states and the coefficients of each check.
#include "modules/retaining_wall/report/relazione_sl.h"

#include "dialogs/sismica/pericolosita.h"

#include <optional>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::string F(double v, const char* p) { return relazione::ScrittoreRelazione::F(v, p); }

// A slot's number; none when it holds no number (empty, or a name).
std::optional<double> numero_slot(const DatiMuro& d, int i) {
    const ValoreSismico& v = d.ValoriSismici(i);
    if (v.vuoto()) return std::nullopt;
    try {
        return v.numero();
    } catch (const rt::Error&) {
        return std::nullopt;
    }
}

// A slot's number as the chapter prints it; "---" for one the site dialog has not given, which
// is not a 0.
std::string valore_slot(const DatiMuro& d, int i, const char* formato) {
    const std::optional<double> v = numero_slot(d, i);
    return v ? F(*v, formato) : std::string("---");
}

// The site data the chapter prints that the seismic site dialog has not given, by name.
std::vector<std::string> DatiSitoMancanti(const DatiMuro& d, const std::string& classe_uso) {
    std::vector<std::string> mancanti;
    if (rt::trim(d.ValoriSismici(7).testo()).empty()) mancanti.push_back("vita nominale");
    if (rt::trim(classe_uso).empty()) mancanti.push_back("classe d'uso");
    if (rt::trim(d.ValoriSismici(9).testo()).empty()) mancanti.push_back("categoria di sottosuolo");
    const struct {
        int slot;
        const char* nome;
    } numeri[] = {{36, "periodo di ritorno SLD"},
                  {12, "periodo di ritorno SLV"},
                  {13, "coefficiente di amplificazione stratigrafica"},
                  {14, "coefficiente di amplificazione topografica"},
                  {37, "accelerazione massima SLD"},
                  {19, "accelerazione massima SLV"},
                  {20, "coefficiente di riduzione per il muro"},
                  {1, "coefficiente di riduzione per la stabilit\xC3\xA0 globale"}};
    for (const auto& n : numeri)
        if (!numero_slot(d, n.slot)) mancanti.push_back(n.nome);
    return mancanti;
}

// The table caption in the order this chapter writes it.
void didascalia(ScrittoreRelazioneMuro& w, const std::string& testo) {
    w.acapo(1);
    w.didascalia(testo);
    w.dimensione(9);
}

struct Categoria {
    const char* lettera;
    const char* corsivo;
    const char* resto;
};

// The subsoil categories of the building code (D.M. 17/01/2018, Tab. 3.2.II).
const Categoria kCategorie[] = {
    {"A", "Ammassi rocciosi affioranti o terreni molto rigidi ",
     "caratterizzati da valori di velocit\xC3\xA0 delle onde di taglio superiori a 800 m/s, eventualmente comprendenti in "
     "superficie terreni di caratteristiche meccaniche pi\xC3\xB9 scadenti con spessore massimo pari a 3 m."},
    {"B", "Rocce tenere e depositi di terreni a grana grossa molto addensati o terreni a grana fina molto consistenti, ",
     "caratterizzati da un miglioramento delle propriet\xC3\xA0 meccaniche con la profondit\xC3\xA0 e da valori di velocit\xC3\xA0 "
     "equivalente compresi tra 360 m/s e 800 m/s."},
    {"C", "Depositi di terreni a grana grossa mediamente addensati o terreni a grana fina mediamente consistenti ",
     "con profondit\xC3\xA0 del substrato superiori a 30 m, caratterizzati da un miglioramento delle propriet\xC3\xA0 meccaniche "
     "con la profondit\xC3\xA0 e da valori di velocit\xC3\xA0 equivalente compresi tra 180 m/s e 360 m/s."},
    {"D", "Depositi di terreni a grana grossa scarsamente addensati o di terreni a grana fina scarsamente consistenti, ",
     "con profondit\xC3\xA0 del substrato superiori a 30 m, caratterizzati da un miglioramento delle propriet\xC3\xA0 meccaniche "
     "con la profondit\xC3\xA0 e da valori di velocit\xC3\xA0 equivalente compresi tra 100 e 180 m/s."},
    {"E", "Terreni con caratteristiche e valori di velocit\xC3\xA0 equivalente riconducibili a quelle definite per le categorie C o D, ",
     "con profondit\xC3\xA0 del substrato non superiore a 30 m."},
};

void premessa(ScrittoreRelazioneMuro& w) {
    w.grassetto(true);
    w.testo("Sicurezza e prestazioni attese");
    w.acapo(1);
    w.grassetto(false);
    w.testo("La sicurezza dell'opera e le sue prestazioni vengono valutate in relazione agli stati limite che si possono "
            "verificare durante la vita nominale dell'opera, secondo quanto previsto dal D.M. 17/01/2018.");
    w.acapo(1);
    w.testo("La valutazione della spinta del terreno in zona sismica, secondo quanto prevede il D.M. 17 gennaio 2018 "
            "ai \xC2\xA7\xC2\xA7 3.2.3 e 7.11.6.2.1, \xC3\xA8 condotta con il metodo pseudo-statico: l'azione sismica \xC3\xA8 "
            "rappresentata da forze statiche equivalenti pari al prodotto delle forze di gravit\xC3\xA0 per i coefficienti "
            "sismici orizzontale e verticale, ridotti in funzione degli spostamenti ammessi per l\xE2\x80\x99opera considerata.");
    w.acapo(2);
    w.testo("Verranno prese in considerazione:");
    w.acapo(1);
    w.testo("- gli Stati Limite Ultimi (SLV) per scongiurare eventuali crisi non reversibili di "
            "parte o di tutta la struttura;");
    w.acapo(1);
    w.testo("- gli Stati Limite di Esercizio (SLD) per assicurare che durante la vita dell'opera non "
            "si verifichino danni tali da comprometterne l'uso, anche in termini di durabilit\xC3\xA0 della struttura o aspetto.");
    w.acapo(2);
}

void sito(ScrittoreRelazioneMuro& w) {
    const DatiMuro& d = w.d;
    w.grassetto(true);
    w.testo("Caratterizzazione sismica del sito");
    w.acapo(1);
    w.grassetto(false);
    w.testo("Per la definizione dei parametri sismici di progetto del sito in esame per i vari Stati Limite, in base alla "
            "localizzazione del sito all'interno del reticolo di riferimento nazionale, vengono di seguito definiti:");
    w.acapo(2);
    auto riga = [&](double secondo, const std::string& testo) {
        w.tabs_cm({7, secondo});
        w.testo(testo);
        w.acapo(1);
    };
    riga(14, "   - Condizioni ambientali: \t\t" + d.CondizioniAmbientali);
    riga(14, "   - Classe d'Uso: \t\t" + (rt::trim(w.ClasseUso).empty() ? std::string("---") : "Classe " + w.ClasseUso));
    const std::string vita = rt::trim(d.ValoriSismici(7).testo());
    riga(13, "   - Vita Nominale: \t\t[anni] " + (vita.empty() ? std::string("---") : d.ValoriSismici(7).testo()));
    // An island taken alone hands over no coordinates: none is printed for it.
    riga(13.525, "   - Longitudine \t\t[\xC2\xB0] " + valore_slot(d, 2, "0.000"));
    riga(13.525, "   - Latitudine \t\t[\xC2\xB0] " + valore_slot(d, 3, "0.000"));
    w.tabs_cm({7, 13});
    w.testo("   - Periodo di riferimento (V");
    w.pedice("R");
    w.testo(")\t\t[anni] " + PeriodoRiferimentoSito(d.ValoriSismici));
    w.acapo(1);
    // The return periods of the two states, as Tab. "Risultati analisi sismica" takes them.
    for (auto [sl, valore] : {std::pair<const char*, int>{"SLD", 36}, {"SLV", 12}}) {
        w.testo(std::string("   - Periodo di ritorno ") + sl + " (T");
        w.pedice("R");
        w.testo(")\t\t[anni] " + valore_slot(d, valore, "0"));
        w.acapo(1);
    }
    // What the site dialog has not given is named, so that a "---" is not read as a value.
    const std::vector<std::string> mancanti = DatiSitoMancanti(d, w.ClasseUso);
    if (!mancanti.empty()) {
        std::string elenco;
        for (const std::string& m : mancanti) elenco += (elenco.empty() ? "" : ", ") + m;
        w.acapo(1);
        w.testo("   Dati del sito non definiti (parametri sismici da completare): " + elenco + ".");
        w.acapo(1);
    }
    w.acapo(1);
}

void coefficienti(ScrittoreRelazioneMuro& w) {
    const DatiMuro& d = w.d;
    w.tabs_cm({14});
    auto riga = [&](const std::string& testo, const char* simbolo, const std::string& pedice, const std::string& valore) {
        w.testo(testo);
        if (simbolo) w.simbolo(simbolo);
        w.pedice(pedice);
        w.testo(")\t" + valore);
        w.acapo(1);
    };
    riga("Coefficiente di riduzione dell'accelerazione massima per Muro di sostegno (", "b", "m", valore_slot(d, 20, "0.00"));
    riga("Coefficiente di riduzione dell'accelerazione massima per Stabilit\xC3\xA0 globale (", "b", "s", valore_slot(d, 1, "0.00"));
    riga("Coefficiente sismico orizzontale del muro (K", nullptr, "h,m", ValoreDigitato(d.KhMuro, "0.0000"));
    riga("Coefficiente sismico verticale del muro (K", nullptr, "v,m", F(d.KvMuro, "0.0000"));
    if (d.AnalisiSismica == 1) {
        riga("Coefficiente di riduzione dell'accelerazione massima attesa al sito per il pendio (", "b", " s",
             valore_slot(d, 1, "0.00"));
        riga("Coefficiente sismico orizzontale del pendio (K", nullptr, "h,s", ValoreDigitato(d.KhSito, "0.0000"));
        riga("Coefficiente sismico verticale del pendio (K", nullptr, "v,s", F(d.KvSito, "0.0000"));
    }
}

void categoria(ScrittoreRelazioneMuro& w) {
    w.acapo(1);
    w.testo("Le indagini effettuate, mirate alla valutazione della velocit\xC3\xA0 delle onde di taglio (VS30) e/o del numero di colpi "
            "dello Standard Penetration Test (NSPT), permettono di classificare le caratteristiche della superficie "
            "topografica, ai fini della determinazione dell\xE2\x80\x99" "azione sismica, come categoria:");
    w.acapo(2);
    const std::string lettera = rt::trim(w.d.ValoriSismici(9).testo());
    for (const Categoria& k : kCategorie) {
        if (lettera != k.lettera) continue;
        w.grassetto(true);
        w.testo(std::string("\xE2\x80\x9C") + k.lettera + "\xE2\x80\x9C  ");
        w.grassetto(false);
        w.corsivo(true);
        w.testo(k.corsivo);
        w.corsivo(false);
        w.testo(k.resto);
        w.acapo(2);
    }
}

void legenda(ScrittoreRelazioneMuro& w) {
    w.acapo(1);
    w.sinistra();
    w.tabs_cm({2});
    w.testo("Dove:");
    w.acapo(1);
    struct Voce {
        const char* lettera;
        const char* simbolo;
        const char* pedice;
        const char* testo;
    };
    const Voce voci[] = {
        {"T", nullptr, "R", "Periodo di ritorno"},
        {"S", nullptr, "S", "Coefficiente di amplificazione Stratigrafica"},
        {"S", nullptr, "T", "Coefficiente di amplificazione Topografica"},
        {"a", nullptr, "max", "Accelerazione orizzontale massima attesa al sito"},
        {nullptr, "b", "m", "Coefficiente di riduzione dell'accelerazione massima per Muro di sostegno"},
        {nullptr, "b", "s", "Coefficiente di riduzione dell'accelerazione massima per Stabilit\xC3\xA0 globale"},
        {"K", nullptr, "h", "Coefficiente sismico orizzontale del muro"},
        {"K", nullptr, "v", "Coefficiente sismico verticale del muro"},
    };
    for (const Voce& v : voci) {
        if (v.lettera) w.testo(v.lettera);
        if (v.simbolo) w.simbolo(v.simbolo);
        w.pedice(v.pedice);
        w.testo(std::string("\t") + v.testo);
        w.acapo(1);
    }
    w.acapo(1);
}

}  // namespace

std::string PeriodoRiferimentoSito(const ScambioSismico& v) {
    // VR = CU · VN as the dialog computed the return periods from it (VN read as its box reads
    // it); without a use class there is no VR to print.
    const std::optional<double> cu = CoeffUsoClasse(rt::trim(v(35).testo()));
    if (!cu || v(7).vuoto()) return "---";
    return F(VitaRiferimento(LeggiVitaNominale(v(7).testo()).VitaNominale, *cu), "0");
}

TableCells TabellaAzioneSismica(const DatiMuro& d) {
    TableCells t(5, 4);
    const char* intestazioni[] = {"{\\f1\\fs18\\dn3\\b Stato Limite\\dn0}5", "{\\f1 T\\dn5\\fs12 R}15", "{\\f1 S\\dn5\\fs12 S}15",
                                  "{\\f1 S\\dn5\\fs12 T}15", "{\\f1 a\\dn5\\fs12 max}13"};
    const char* unita[] = {"{\\f1\\fs16 }0", "{\\f1\\fs16 [anni]}13", "{\\f1\\fs16 [-]}15", "{\\f1\\fs16 [-]}15",
                           "{\\f1\\fs16 [g/10]}12"};
    for (int k = 0; k < 5; ++k) t(k + 1, 1) = intestazioni[k], t(k + 1, 2) = unita[k];
    const struct {
        const char* nome;
        int tr, ag;
    } righe[] = {{"{\\f1\\fs18 SLE - SLD}2", 36, 37}, {"{\\f1\\fs18 SLU - SLV}2", 12, 19}};
    int r = 3;
    for (const auto& x : righe) {
        const std::string tr = valore_slot(d, x.tr, "0");
        t(1, r) = x.nome;
        t(2, r) = "{\\f1 " + tr + "}" + std::to_string(16 - (static_cast<int>(tr.size()) + 3) % 4);
        t(3, r) = "{\\f1 " + valore_slot(d, 13, "0.0") + "}14";
        t(4, r) = "{\\f1 " + valore_slot(d, 14, "0.0") + "}14";
        t(5, r) = "{\\f1 " + valore_slot(d, x.ag, "0.000") + "}12";
        ++r;
    }
    return t;
}

TableCells TabellaCoefficientiSismici(const DatiMuro& d) {
    TableCells t(5, 7);
    const char* intestazioni[] = {"{\\f1\\fs18\\b\\dn3 Tipo di verifica\\dn0}20", "{\\f1\\fs18\\b\\dn3 Stato Limite\\dn0}4",
                                  "{\\f2\\fs18\\dn3 b\\dn0}11", "{\\f1\\fs18 k\\f1\\dn5\\fs14 h}10",
                                  "{\\f1\\fs18 k\\f1\\dn5\\fs14 v}10"};
    for (int k = 0; k < 5; ++k) t(k + 1, 1) = intestazioni[k];
    // The coefficients the site dialog derives, kh = a_g·β/10 from the acceleration of slot 37
    // (SLD) or 19 (SLV): none until the dialog has given that acceleration and derived them (a
    // derived kh is never 0), which is not a 0. The SLV wall and slope rows are the boxes in force.
    const auto dal_sito = [&d](int slot, double kh) -> std::optional<double> {
        if (!numero_slot(d, slot) || kh == 0) return std::nullopt;
        return kh;
    };
    const std::optional<double> betas = numero_slot(d, 1) ? std::optional<double>(d.BetaS) : std::nullopt;
    const struct {
        const char* verifica;
        const char* stato;
        bool pendio;
        std::optional<double> beta, kh;
        double kv;
    } righe[] = {
        {"Scorrimento, Carico limite", "SLD", false, d.BetaMScorrSLD, dal_sito(37, d.KhScorrSLD), d.KvScorrSLD},
        {"Ribaltamento", "SLD", false, d.BetaMRibSLD, dal_sito(37, d.KhRibSLD), d.KvRibSLD},
        {"Stabilit\\'e0 Globale", "SLD", true, betas, dal_sito(37, d.KhStabSLD), d.KvStabSLD},
        {"Scorrimento, Carico Limite", "SLV", false, d.BetaMScorrSLV, d.KhMuro, d.KvMuro},
        {"Ribaltamento", "SLV", false, d.BetaMRibSLV, dal_sito(19, d.KhRibSLV), d.KvRibSLV},
        {"Stabilit\\'e0 Globale", "SLV", true, betas, d.KhSito, d.KvSito},
    };
    const auto testo = [](const std::optional<double>& v, const char* formato) {
        return v ? F(*v, formato) : std::string("---");
    };
    int r = 2;
    for (const auto& x : righe) {
        t(1, r) = std::string("{\\f1\\fs18 ") + x.verifica + "}2";
        t(2, r) = std::string("{\\f1\\fs18 ") + x.stato + "}11";
        t(3, r) = std::string("{\\f2\\fs18 b\\f1\\dn7\\fs14 ") + (x.pendio ? "s" : "m") + "\\fs18\\dn0 = " +
                  testo(x.beta, "0.00") + "}5";
        // kv is half of kh: it has a value where kh has one.
        t(4, r) = "{\\f1 " + testo(x.kh, "0.000") + "}7";
        t(5, r) = "{\\f1 " + (x.kh ? F(x.kv, "0.000") : std::string("---")) + "}7";
        ++r;
    }
    return t;
}

void CapitoloSismica(ScrittoreRelazioneMuro& w) {
    w.acapo(2);
    w.sinistra();
    w.capitolo("Pericolosit\xC3\xA0 sismica");
    w.acapo(2);
    w.grassetto(false);
    w.dimensione(9);
    premessa(w);
    sito(w);
    coefficienti(w);
    categoria(w);
    didascalia(w, " - Risultati analisi sismica");
    w.tabella(TabellaAzioneSismica(w.d), "1984;1984;1984;1984;1984");
    w.acapo(2);
    w.sinistra();
    didascalia(w, " - Coefficienti sismici orizzontale (kh) e verticale (kv)");
    w.tabella(TabellaCoefficientiSismici(w.d), "4000;1720;1400;1400;1400");
    legenda(w);
    w.testo("Lo stato limite di ribaltamento \xC3\xA8 trattato impiegando coefficienti parziali unitari sulle azioni e sui parametri "
            "geotecnici (\xC2\xA7 7.11.1) e coefficienti "
            );
    w.simbolo("b");
    w.pedice("m");
    w.testo(" incrementati del 50% rispetto a quelli impiegati nelle verifiche allo stato limite ultimo di "
            "resistenza e comunque non superiori all\xE2\x80\x99unit\xC3\xA0.");
    w.acapo(2);
}

}  // namespace dunor
