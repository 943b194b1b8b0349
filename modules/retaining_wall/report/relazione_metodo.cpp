// Chapter "Metodo di calcolo e verifica" of the wall's limit-state report: the earth thrust, the
// design approaches, the building code's partial-coefficient tables, the ultimate, seismic and service
// combinations, and how each check is made. Fixed text; only the wall kind is read.
#include "modules/retaining_wall/report/relazione_sl.h"

#include <iterator>

namespace dunor {
namespace {

void spaziatore(ScrittoreRelazioneMuro& w) {
    w.dimensione(4);
    w.testo(" ");
    w.acapo(1);
    w.dimensione(9);
}

// A building-code table's caption: its own number, never the report's counter.
void didascalia_norma(ScrittoreRelazioneMuro& w, const std::string& numero, const std::function<void()>& testo) {
    w.box.SetSelFontName("Verdana");
    w.grassetto(true);
    w.centrato();
    w.testo(numero);
    w.corsivo(true);
    w.grassetto(false);
    testo();
    w.acapo(1);
    w.dimensione(4);
    w.testo(" ");
    w.acapo(1);
    w.dimensione(9);
    w.corsivo(false);
    w.sinistra();
}

void gamma_r(ScrittoreRelazioneMuro& w) {
    w.dimensione(10);
    w.simbolo("g");
    w.dimensione(9);
    w.pedice("R");
}

}  // namespace

TableCells Tabella_6_2_II() {
    TableCells t(5, 5);
    const char* righe[5][5] = {
        {"{\\f1\\fs18\\b\\dn3 PARAMETRO}12", "{\\f1\\fs18\\b\\dn3 Grandezza}8",
         "{\\f1\\fs18\\b\\dn3 Coefficiente \\f2\\fs20 g\\f1\\dn9\\fs12 M}4", "{\\f1\\fs18\\b\\dn3 (M1)}8",
         "{\\f1\\fs18\\b\\dn3 (M2)}8"},
        {"{\\f1\\fs18\\dn3 Tangente angolo d'attrito}2", "{\\f1\\fs18\\dn3 tan \\i\\f2\\fs20 f\\f1\\fs18 '}12",
         "{\\f2\\fs20 g\\dn7\\fs14\\i f\\f1 '}14", "{\\f1\\fs18\\dn3 1.00}9", "{\\f1\\fs18\\dn3 1.25}9"},
        {"{\\f1\\fs18\\dn3 Coesione efficace}2", "{\\f1\\fs18 c'\\dn7\\fs13 k}14", "{\\f2\\fs20 g\\f1\\dn7\\fs13 c'}14",
         "{\\f1\\fs18\\dn3 1.00}9", "{\\f1\\fs18\\dn3 1.25}9"},
        {"{\\f1\\fs18\\dn3 Resistenza non drenata}2", "{\\f1\\fs18 c\\dn7\\fs13 uk}14",
         "{\\f2\\fs20 g\\f1\\dn7\\fs13 cu}14", "{\\f1\\fs18\\dn3 1.00}9", "{\\f1\\fs18\\dn3 1.40}9"},
        {"{\\f1\\fs18\\dn3 Peso dell\\rquote unit\\'e0 di volume}2", "{\\f2\\fs20\\dn3 g}15", "{\\f2\\fs20 g\\dn7\\fs14 g}15",
         "{\\f1\\fs18\\dn3 1.00}9", "{\\f1\\fs18\\dn3 1.00}9"},
    };
    for (int r = 0; r < 5; ++r)
        for (int k = 0; k < 5; ++k) t(k + 1, r + 1) = righe[r][k];
    return t;
}

// Table 6.5.I (R3) or 7.11.III (SLV): the resistance factors of the four checks.
TableCells TabellaGammaR(bool sismica) {
    TableCells t(2, 5);
    t(1, 1) = "{\\f1\\fs18\\dn3\\b VERIFICA}40";
    t(2, 1) = sismica ? "{\\f1\\fs18\\b Coeff. parziale \\f2\\fs20 g\\f1\\dn7\\fs13 R}14"
                      : "{\\f1\\fs18\\b Coeff. parziale \\f2\\fs20 g\\f1\\dn7\\fs13 R\\fs18\\dn0  (R3)}14";
    const char* verifiche[4] = {"Capacit\\'e0 portante della fondazione", "Scorrimento", "Ribaltamento",
                                "Resistenza del terreno a valle"};
    const char* r3[4] = {"{\\f1\\fs18 1.4}30", "{\\f1\\fs18 1.1}30", "{\\f1\\fs18 1.15}29", "{\\f1\\fs18 1.4}30"};
    const char* slv[4] = {"{\\f1\\fs18 1.2}30", "{\\f1\\fs18 1.0}30", "{\\f1\\fs18 1.0}30", "{\\f1\\fs18 1.2}30"};
    for (int i = 0; i < 4; ++i) {
        t(1, i + 2) = std::string("{\\f1\\fs18 ") + verifiche[i] + "}2";
        t(2, i + 2) = sismica ? slv[i] : r3[i];
    }
    return t;
}

TableCells Tabella_6_2_I() {
    TableCells t(6, 7);
    const char* testa[6] = {"{\\f1\\fs18\\dn3\\b CARICHI}25", "{\\f1\\fs18\\dn3\\b EFFETTO}3",
                            "{\\f1\\fs18\\b Coefficiente \\f2\\fs20 g\\f1\\dn7\\fs12 F}3", "{\\f1\\fs18\\dn3\\b (EQU)}4",
                            "{\\f1\\fs18\\dn3\\b (A1)}5", "{\\f1\\fs18\\dn3\\b (A2)}5"};
    for (int k = 0; k < 6; ++k) t(k + 1, 1) = testa[k];
    struct Riga {
        const char* carico;
        bool favorevoli;
        const char* coeff;
        const char* v[3];
    };
    const Riga righe[6] = {
        {"Carichi permanenti G\\dn5\\fs12 1", true, "G1", {"0.9", "1.0", "1.0"}},
        {"Carichi permanenti G\\dn5\\fs12 1", false, "G1", {"1.1", "1.3", "1.0"}},
        {"Carichi perman. non strutturali G\\dn5\\fs12 2", true, "G2", {"0.8", "0.8", "0.8"}},
        {"Carichi perman. non strutturali G\\dn5\\fs12 2", false, "G2", {"1.5", "1.5", "1.3"}},
        {"Carichi variabili Q", true, "Qi", {"0.0", "0.0", "0.0"}},
        {"Carichi variabili Q", false, "Qi", {"1.5", "1.5", "1.3"}},
    };
    for (int i = 0; i < 6; ++i) {
        const Riga& r = righe[i];
        t(1, i + 2) = std::string("{\\f1\\fs18\\dn3 ") + r.carico + "}2";
        t(2, i + 2) = r.favorevoli ? "{\\f1\\fs18\\dn3 favorevoli}3" : "{\\f1\\fs18\\dn3 sfavorevoli}2";
        t(3, i + 2) = std::string("{\\f2\\fs20 g\\f1\\dn7\\fs12 ") + r.coeff + "}13";
        for (int k = 0; k < 3; ++k) t(4 + k, i + 2) = std::string("{\\f1\\fs18\\dn3 ") + r.v[k] + "}7";
    }
    return t;
}

TableCells TabellaCoefficientiPsi() {
    TableCells t(4, 14);
    t(1, 1) = "{\\f1\\fs18\\dn3\\b Categoria/Azione}42";
    t(2, 1) = "{\\f2\\fs20\\b c\\f1\\dn9\\fs14 0i}6";
    t(3, 1) = "{\\f2\\fs20\\b c\\f1\\dn9\\fs14 1i}6";
    t(4, 1) = "{\\f2\\fs20\\b c\\f1\\dn9\\fs14 2i}6";
    struct Riga {
        const char* voce;
        const char* psi[3];  // none: category I, to be judged case by case
    };
    const Riga righe[13] = {
        {"Categoria A \\endash  Ambienti ad uso residenziale", {"0.7", "0.5", "0.3"}},
        {"Categoria B \\endash  Uffici", {"0.7", "0.5", "0.3"}},
        {"Categoria C \\endash  Ambienti suscettibili di affollamento", {"0.7", "0.7", "0.6"}},
        {"Categoria D \\endash  Ambienti ad uso commerciale", {"0.7", "0.7", "0.6"}},
        {"Categoria E \\endash  Biblioteche, archivi, magazzini e ambienti ad uso industriale", {"1.0", "0.9", "0.8"}},
        {"Categoria F \\endash  Rimesse e parcheggi (per autoveicoli di peso <= 30 kN)", {"0.7", "0.7", "0.6"}},
        {"Categoria G \\endash  Rimesse e parcheggi (per autoveicoli di peso > 30 kN)", {"0.7", "0.5", "0.3"}},
        {"Categoria H \\endash  Coperture accessibili per sola manutenzione", {"0.0", "0.0", "0.0"}},
        {"Categoria I \\endash  Coperture praticabili (da valutarsi caso per caso)", {nullptr, nullptr, nullptr}},
        {"Vento", {"0.6", "0.2", "0.0"}},
        {"Neve (a quota <= 1000 m s.l.m.)", {"0.5", "0.2", "0.0"}},
        {"Neve (a quota > 1000 m s.l.m.)", {"0.7", "0.5", "0.2"}},
        {"Variazioni termiche", {"0.6", "0.5", "0.0"}},
    };
    for (int i = 0; i < 13; ++i) {
        t(1, i + 2) = std::string("{\\f1\\fs17 ") + righe[i].voce + "}2";
        for (int k = 0; k < 3; ++k)
            t(2 + k, i + 2) = std::string("{\\f1\\fs17 ") + (righe[i].psi[k] ? righe[i].psi[k] : "") + "}6";
    }
    return t;
}

namespace {

// The earth pressure: the law of the thrust, its coefficients, water and earthquake.
void ScriviSpintaTerreno(ScrittoreRelazioneMuro& w) {
    w.grassetto(true);
    w.testo("Spinta del terreno");
    w.acapo(2);
    w.grassetto(false);
    w.testo("La pressione esercitata da un terreno contro un muro \xC3\xA8 simile alla spinta idrostatica; infatti, essa "
            "aumenta in funzione della profondit\xC3\xA0 h e pu\xC3\xB2 essere cos\xC3\xAC espressa:");
    w.acapo(2);
    w.corsivo(true);
    w.centrato();
    w.testo("p = K \xC2\xB7 h \xC2\xB7 ");
    w.simbolo("g");
    w.acapo(1);
    w.sinistra();
    w.corsivo(false);
    w.acapo(1);
    w.testo("dove ");
    w.simbolo("g ");
    w.testo("\xC3\xA8 il peso dell\xE2\x80\x99unit\xC3\xA0 di volume del terreno e K \xC3\xA8 un coefficiente che dipende "
            "dall\xE2\x80\x99" "angolo di attrito interno del terreno, dall\xE2\x80\x99inclinazione del terrapieno e del "
            "paramento, dall\xE2\x80\x99" "attrito terra-muro e dal tipo di spinta (attiva e passiva).");
    w.acapo(2);
    w.testo("Per il calcolo della spinta, si \xC3\xA8 utilizzata la teoria di Coulomb, opportunamente modificata ed ampliata "
            "per tener conto di tutte le eventualit\xC3\xA0 che possono presentarsi:");
    w.acapo(2);
    const char* voci[6] = {"   - Attrito terra-muro", "   - Paramento inclinato",
                           "   - Profilo del piano di campagna di forma generica",
                           "   - Carichi disposti in maniera arbitraria sul profilo", "   - Stratigrafia del terreno",
                           "   - Falda acquifera"};
    for (int i = 0; i < 6; ++i) {
        w.testo(voci[i]);
        w.acapo(i == 5 ? 2 : 1);
    }
    w.testo("Vengono esaminate tutte le possibili superfici di scorrimento per individuare in automatico quella per la quale "
            "la spinta \xC3\xA8 massima; le superfici partono dallo spigolo inferiore della fondazione lato monte e "
            "formano con il paramento verticale un angolo fatto variare gradualmente.");
    w.acapo(2);
    w.testo("Nel caso di presenza di falda acquifera retrostante al muro e assenza di drenaggio, se ne tiene conto sia nel "
            "calcolo della spinta, sia nella verifica della capacit\xC3\xA0 portante come sottospinta di galleggiamento.");
    w.acapo(2);
    w.testo("Per quanto riguarda le azioni sismiche, per ogni spinta, viene calcolato il corrispondente incremento sismico "
            "valutando la massa della cuneo e moltiplicandola per il coefficiente sismico orizzontale K");
    w.pedice("h");
    w.testo(".");
    w.acapo(3);
}

// The design approach and the code's tables of partial coefficients on soil and resistances.
void ScriviApproccioMetodologico(ScrittoreRelazioneMuro& w) {
    w.grassetto(true);
    w.testo("Approccio metodologico");
    w.acapo(2);
    w.grassetto(false);
    const char* approccio[5] = {
        "I calcoli e le verifiche sono condotti con il metodo semiprobabilistico degli stati limite secondo le indicazioni "
        "del D.M. 17 gennaio 2018.",
        "Le azioni introdotte direttamente sono combinate con le altre (carichi permanenti, accidentali e sisma) "
        "mediante le combinazioni di carico previste dalla norma.",
        "La verifica di stabilit\xC3\xA0 globale del complesso opera di sostegno-terreno deve essere effettuata, "
        "secondo l\xE2\x80\x99" "Approccio 1, con la Combinazione 2 (A2+M2+R2), tenendo conto dei coefficienti parziali "
        "riportati nelle Tabelle 6.2.I, 6.2.II e 6.8.I.",
        "Le rimanenti verifiche devono essere effettuate secondo l\xE2\x80\x99" "Approccio 2, con la combinazione "
        "(A1+M1+R3), tenendo conto dei valori dei coefficienti parziali riportati nelle Tabelle 6.2.I, 6.2.II e 6.5.I.",
        "Nella verifica a ribaltamento i coefficienti R3 della Tab. 6.5.I si applicano agli effetti delle azioni "
        "stabilizzanti."};
    for (int i = 0; i < 5; ++i) {
        w.testo(approccio[i]);
        w.acapo(i == 4 ? 3 : 2);
    }

    didascalia_norma(w, "Tab. 6.2.II", [&] { w.testo(" \xE2\x80\x93 Coefficienti parziali per i parametri geotecnici del terreno"); });
    w.tabella(Tabella_6_2_II(), "2920;2000;2000;1500;1500");
    w.acapo(2);
    didascalia_norma(w, "Tab. 6.5.I", [&] {
        w.testo(" \xE2\x80\x93 Coefficienti parziali ");
        gamma_r(w);
        w.testo(" per le verifiche agli stati limite ultimi di muri di sostegno");
    });
    w.tabella(TabellaGammaR(false), "5920;4000");
    w.acapo(3);
    w.testo("Nelle verifiche di sicurezza per effetto delle azioni sismiche si controlla che la resistenza del sistema sia "
            "maggiore delle azioni nel rispetto della condizione [6.2.1], ponendo pari all\xE2\x80\x99unit\xC3\xA0 i "
            "coefficienti parziali sulle azioni e sui parametri geotecnici (\xC2\xA7 7.11.1) e impiegando le resistenze di "
            "progetto calcolate con i coefficienti parziali ");
    gamma_r(w);
    w.testo(" indicati nella tabella 7.11.III.");
    w.acapo(2);
    didascalia_norma(w, "Tab. 7.11.III", [&] {
        w.testo(" \xE2\x80\x93 Coefficienti parziali ");
        gamma_r(w);
        w.testo(" per le verifiche agli stati limite ultimi (SLV) dei muri di sostegno.");
    });
    w.tabella(TabellaGammaR(true), "5920;4000");
}

// The ultimate limit state: its condition, the combination of actions and their partial coefficients.
void ScriviPrescrizioniSLU(ScrittoreRelazioneMuro& w) {
    w.acapo(2);
    w.grassetto(true);
    w.testo("Prescrizioni per lo Stato Limite Ultimo");
    w.acapo(2);
    w.grassetto(false);
    w.testo("Nelle verifiche allo stato limite ultimo deve essere rispettata la condizione:");
    w.acapo(2);
    w.centrato();
    w.testo("E");
    w.pedice("d");
    w.testo(" ");
    w.dimensione(12);
    w.simbolo("\xC2\xA3");
    w.dimensione(9);
    w.testo(" R");
    w.pedice("d");
    w.acapo(1);
    w.sinistra();
    w.testo("dove:");
    w.acapo(1);
    w.testo("     E");
    w.pedice("d");
    w.testo(" \xC3\xA8 il valore di progetto dell\xE2\x80\x99" "azione o dell\xE2\x80\x99" "effetto dell\xE2\x80\x99" "azione;");
    w.acapo(1);
    w.testo("     R");
    w.pedice("d");
    w.testo(" \xC3\xA8 il valore di progetto della resistenza del sistema geotecnico.");
    w.acapo(2);
    w.testo("Le azioni sulla costruzione sono state cumulate in modo da determinare condizioni di carico tali da risultare "
            "pi\xC3\xB9 sfavorevoli ai fini delle singole verifiche, tenendo conto della probabilit\xC3\xA0 ridotta di "
            "intervento simultaneo di tutte le azioni con i rispettivi valori pi\xC3\xB9 sfavorevoli.");
    w.acapo(2);
    w.testo("Per gli stati limite ultimi sono state adottate le combinazioni del tipo:");
    w.acapo(2);
    // γG1·G1 + γG2·G2 + γP·P + γQ1·Qk1 + γQ2·ψ02·Qk2 + ...
    w.corsivo(true);
    w.centrato();
    auto g12 = [&](const char* p) {
        w.dimensione(12);
        w.simbolo("g");
        w.dimensione(10);
        w.pedice(p);
    };
    g12("G1");
    w.testo(" \xC2\xB7 G");
    w.pedice("1");
    w.testo(" + ");
    g12("G2");
    w.testo(" \xC2\xB7 G");
    w.pedice("2");
    w.testo(" + ");
    g12("P");
    w.testo(" \xC2\xB7 P + ");
    g12("Q1");
    w.testo(" \xC2\xB7 Q");
    w.pedice("k1");
    w.testo(" + ");
    g12("Q2");
    w.testo(" \xC2\xB7 ");
    w.simbolo("c");
    w.pedice("02");
    w.testo(" \xC2\xB7 Q");
    w.pedice("k2");
    w.testo(" + ...");
    w.acapo(2);
    w.corsivo(false);
    w.sinistra();
    w.dimensione(9);
    w.tabs_cm({1.9});
    w.testo("dove:");
    w.acapo(1);
    w.testo("G");
    w.pedice("1");
    w.testo("\tpeso proprio di tutti gli elementi strutturali; peso proprio del terreno, quando pertinente; forze\r\n"
            "\tindotte dal terreno (esclusi gli effetti di carichi variabili applicati al terreno); forze risultanti\r\n"
            "\tdalla pressione dell\xE2\x80\x99" "acqua (quando si configurino costanti nel tempo);");
    w.acapo(1);
    spaziatore(w);
    w.testo("G");
    w.pedice("2");
    w.testo("\tpeso proprio di tutti gli elementi non strutturali;");
    w.acapo(1);
    spaziatore(w);
    w.testo("P\tpretensione e precompressione;");
    w.acapo(1);
    spaziatore(w);
    w.testo("Q\tazioni sulla struttura o sull\xE2\x80\x99" "elemento strutturale con valori istantanei che possono risultare\r\n"
            "\tsensibilmente diversi fra loro nel tempo:");
    w.acapo(1);
    spaziatore(w);
    w.tabs_cm({2.5});
    w.testo("\t- di lunga durata: agiscono con un\xE2\x80\x99intensit\xC3\xA0 significativa, anche non continuativamente, per\r\n"
            "\t un tempo non trascurabile rispetto alla vita nominale della struttura;");
    w.acapo(1);
    spaziatore(w);
    w.testo("\t- di breve durata: azioni che agiscono per un periodo di tempo breve rispetto alla vita\r\n"
            "\t nominale della struttura;");
    w.acapo(1);
    spaziatore(w);
    for (const char* p : {"G", "Q", "P"}) {
        w.dimensione(10);
        w.simbolo("g");
        w.dimensione(9);
        ScriviPedice(w.cornice.Font, w.box, p, "", 6.0);
        if (p[0] != 'P') w.testo(", ");
    }
    w.tabs_cm({1.9});
    w.testo("\tcoefficienti parziali come definiti nella Tab. 6.2.I del DM 17 gennaio 2018;");
    w.acapo(1);
    spaziatore(w);
    w.dimensione(10);
    w.simbolo("c");
    w.dimensione(9);
    w.pedice("0i");
    w.testo("\tsono i coefficienti di combinazione per tenere conto della ridotta probabilit\xC3\xA0 di concomitanza\r\n"
            "\tdelle azioni variabili con i rispettivi valori caratteristici.");
    w.acapo(3);

    didascalia_norma(w, "Tab. 6.2.I", [&] {
        w.testo(" \xE2\x80\x93 Coefficienti parziali per le azioni o per l\xE2\x80\x99" "effetto delle azioni nelle verifiche SLU");
    });
    w.tabella(Tabella_6_2_I(), "3520;1300;1800;1100;1100;1100");
    w.acapo(2);
    w.testo("Le combinazioni risultanti sono state costruite a partire dalle sollecitazioni caratteristiche calcolate per ogni "
            "condizione di carico elementare, considerando di volta in volta ciascuna condizione variabile come "
            "sollecitazione di base (Q");
    w.pedice("k1");
    w.testo(" nella formula precedente).");
    w.acapo(2);
    w.testo("I coefficienti relativi a tali combinazioni di carico sono riportati negli allegati tabulati di calcolo.");
    w.acapo(3);
}

// The combination with the earthquake and its terms.
void ScriviCombinazioneSismica(ScrittoreRelazioneMuro& w) {
    w.testo("In zona sismica, oltre alle sollecitazioni derivanti dalle generiche condizioni di carico statiche, devono "
            "essere considerate anche le sollecitazioni derivanti dal sisma, combinando l\xE2\x80\x99" "azione sismica con le "
            "altre azioni secondo la seguente relazione:");
    w.acapo(2);
    w.corsivo(true);
    w.centrato();
    w.dimensione(10);
    w.testo("G");
    w.pedice("1");
    w.testo(" + G");
    w.pedice("2");
    w.testo(" + P + E + ");
    w.simbolo("c");
    w.pedice("21");
    w.testo(" \xC2\xB7 Q");
    w.pedice("k1");
    w.testo(" + ");
    w.simbolo("c");
    w.pedice("22");
    w.testo(" \xC2\xB7 Q");
    w.pedice("k2");
    w.testo(" + ...");
    w.acapo(2);
    w.corsivo(false);
    w.sinistra();
    w.dimensione(9);
    w.testo("dove:");
    w.acapo(1);
    w.testo("E            azione sismica per lo stato limite e per la classe di importanza in esame;");
    w.acapo(1);
    spaziatore(w);
    w.testo("G");
    w.pedice("1");
    w.testo("           rappresenta peso proprio di tutti gli elementi strutturali;");
    w.acapo(1);
    spaziatore(w);
    w.testo("G");
    w.pedice("2");
    w.testo("           rappresenta il peso proprio di tutti gli elementi non strutturali;");
    w.acapo(1);
    spaziatore(w);
    w.testo("P");
    w.pedice("k");
    w.testo("           rappresenta pretensione e precompressione;");
    w.acapo(1);
    spaziatore(w);
    w.dimensione(10);
    w.simbolo("c");
    w.dimensione(9);
    w.pedice("2i");
    w.testo("          coefficiente di combinazione delle azioni variabili Q");
    w.pedice("i");
    w.testo(";");
    w.acapo(1);
    spaziatore(w);
    w.testo("Q");
    w.pedice("ki");
    w.testo("          valore caratteristico dell\xE2\x80\x99" "azione variabile Q");
    w.pedice("i");
    w.testo(".");
    w.acapo(3);
}

// The table of combination coefficients.
void ScriviTabellaCoefficientiCombinazione(ScrittoreRelazioneMuro& w) {
    // The only table of this half that takes the report's own number.
    w.box.SetSelFontName("Verdana");
    ++w.NumTabella;
    w.centrato();
    w.corsivo(true);
    w.testo("Tab. " + std::to_string(w.NumTabella) + " - Valori dei coefficienti di combinazione ");
    for (const char* p : {"0i", "1i", "2i"}) {
        w.dimensione(10);
        w.simbolo("c");
        w.dimensione(9);
        w.pedice(p);
        if (p[0] != '2') w.testo(", ");
    }
    w.acapo(1);
    spaziatore(w);
    w.corsivo(false);
    w.sinistra();
    w.tabella(TabellaCoefficientiPsi(), "6920;1000;1000;1000");
}

}  // namespace

void CapitoloMetodoCoefficienti(ScrittoreRelazioneMuro& w) {
    w.acapo(2);
    w.capitolo("Metodo di calcolo e verifica");
    w.acapo(2);
    w.dimensione(9);
    ScriviSpintaTerreno(w);
    ScriviApproccioMetodologico(w);
    ScriviPrescrizioniSLU(w);
    ScriviCombinazioneSismica(w);
    ScriviTabellaCoefficientiCombinazione(w);
}


namespace {

void grassetto_riga(ScrittoreRelazioneMuro& w, const char* titolo) {
    w.grassetto(true);
    w.testo(titolo);
    w.acapo(2);
    w.grassetto(false);
}

void paragrafo(ScrittoreRelazioneMuro& w, const std::string& testo, int righe = 2) {
    w.testo(testo);
    w.acapo(righe);
}

// "label ⇥ G1 + G2 + P + <a> · Qk1 + <b> · Qk2 + ..." in italics at 10 points.
void combinazione(ScrittoreRelazioneMuro& w, const char* etichetta, const char* psi1, const char* psi2,
                  const char* psi3) {
    w.testo(std::string(etichetta) + "\t");
    w.corsivo(true);
    w.dimensione(10);
    w.testo("G");
    w.pedice("1");
    w.testo(" + G");
    w.pedice("2");
    w.testo(" + P + ");
    if (psi1) {
        w.simbolo("c");
        w.pedice(psi1);
        w.testo(" \xC2\xB7 ");
    }
    w.testo("Q");
    w.pedice("k1");
    w.testo(" + ");
    w.simbolo("c");
    w.pedice(psi2);
    w.testo(" \xC2\xB7 Q");
    w.pedice("k2");
    w.testo(" + ");
    w.simbolo("c");
    w.pedice(psi3);
    w.testo(" \xC2\xB7 Q");
    w.pedice("k3");
    w.testo(" + ...");
    w.corsivo(false);
    w.dimensione(9);
    w.acapo(2);
}

void esercizio(ScrittoreRelazioneMuro& w) {
    w.acapo(2);
    grassetto_riga(w, "Prescrizioni per lo Stato Limite di Esercizio");
    paragrafo(w, "Allo Stato Limite di Esercizio le sollecitazioni con cui sono state semiprogettate le aste in c.a. sono state "
                 "ricavate, secondo quanto indicato al punto 2.5.3 del D.M. 17/01/2018, dalle seguenti "
                 "combinazioni di carico:");
    w.tabs_cm({7});
    combinazione(w, "Combinazione caratteristica o rara:", nullptr, "02", "03");
    combinazione(w, "Combinazione frequente:", "11", "12", "13");
    combinazione(w, "Combinazione quasi permanente:", "21", "22", "23");
    w.tabs_cm({2});
    w.sinistra();
    w.testo("dove:");
    w.acapo(2);
    struct Voce {
        const char* lettera;
        const char* pedice;
        const char* testo;
    };
    const Voce voci[] = {
        {"G", "kj", "valore caratteristico della j-esima azione permanente;"},
        {"P", "kh", "valore caratteristico della h-esima deformazione impressa;"},
        {"Q", "k1", "valore caratteristico dell\xE2\x80\x99" "azione variabile di base di ogni combinazione;"},
        {"Q", "ki", "valore caratteristico della i-esima azione variabile;"},
        {nullptr, "0i", "coefficiente di combinazione delle azioni variabili di durata breve (valore raro);"},
        {nullptr, "1i", "coefficiente di combinazione delle azioni variabili di valore frequente;"},
        {nullptr, "2i", "coefficiente di combinazione delle azioni variabili di valore quasi permanente."},
    };
    const int n = static_cast<int>(std::size(voci));
    for (int i = 0; i < n; ++i) {
        if (voci[i].lettera) {
            w.testo(voci[i].lettera);
        } else {
            w.dimensione(10);
            w.simbolo("c");
            w.dimensione(9);
        }
        w.pedice(voci[i].pedice);
        w.testo(std::string("\t") + voci[i].testo);
        if (i + 1 < n) {
            w.acapo(1);
            spaziatore(w);
        } else {
            w.acapo(3);
        }
    }
    paragrafo(w, "Le combinazioni risultanti sono state costruite a partire dalle sollecitazioni caratteristiche calcolate per ogni "
                 "condizione di carico elementare; per ciascuna combinazione sono state eseguite le verifiche allo Stato Limite "
                 "di Esercizio (tensioni, deformazioni e fessurazione).");
    paragrafo(w, "Nei risultati di calcolo sono riportanti i valori delle sollecitazioni relativi alle combinazioni che hanno "
                 "originato i risultati pi\xC3\xB9 gravosi.", 3);
}

void stabilita_globale(ScrittoreRelazioneMuro& w) {
    grassetto_riga(w, "Verifica di Stabilit\xC3\xA0 Globale");
    if (EMuroCantina(w.d)) {
        paragrafo(w, "La stabilit\xC3\xA0 globale del complesso terreno-opera di sostegno viene assicurata dall'impedimento allo scorrimento "
                     "al piede del muro e dal vincolo in testa.");
        return;
    }
    paragrafo(w, "Per la verifica di stabilit\xC3\xA0 globale \xC3\xA8 stato assimilato tutto il complesso muro-terreno ad un pendio. Esso "
                 "viene analizzato su superfici di scorrimento di forma circolare.");
    paragrafo(w, "Sono state ipotizzate varie superfici di scorrimento in modo da interessare tutta la parte di terreno "
                 "che pu\xC3\xB2 scivolare; sono escluse le superfici che tagliano il muro, gli eventuali pali e tiranti.");
    paragrafo(w, "Il calcolo \xC3\xA8 stato effettuato secondo i metodo classico di Bishop, suddividendo il complesso "
                 "muro-terreno in strisce verticali e considerando alla base di ciascuna striscia l'attrito e la coesione del "
                 "terreno.");
    w.testo("Il coefficiente di sicurezza in condizioni statiche (NON sismiche) \xC3\xA8 dato dal rapporto fra le forze resistenti e "
            "le forze agenti lungo la superficie di scorrimento; la verifica \xC3\xA8 condotta secondo l'Approccio 1, Combinazione 2 "
            "(A2+M2+R2), con i coefficienti parziali delle tabelle 6.2.I, 6.2.II e 6.8.I. In condizioni sismiche la verifica "
            "\xC3\xA8 condotta con coefficienti parziali unitari sulle azioni e sui parametri geotecnici e con le resistenze divise "
            "per un coefficiente parziale pari a ");
    w.dimensione(10);
    w.simbolo("g");
    w.dimensione(9);
    w.pedice("R");
    w.testo(" = 1,2 (\xC2\xA7 7.11.4).");
    w.acapo(2);
    paragrafo(w, "L\xE2\x80\x99" "azione sismica \xC3\xA8 stata valutata come previsto dal D.M. 17.01.2018 al \xC2\xA7 7.11.3.5.2.");
}

void ribaltamento(ScrittoreRelazioneMuro& w) {
    grassetto_riga(w, "Verifica a Ribaltamento");
    paragrafo(w, "Nella verifica a ribaltamento \xC3\xA8 stato scelto come punto di rotazione il vertice in basso a valle della "
                 "fondazione.");
    w.tab(20);
    w.testo("\xE2\x80\xA2\tIl Momento Ribaltante \xC3\xA8 dovuto alla componente orizzontale della spinta, all\xE2\x80\x99incremento sismico di essa "
            "\te ad eventuali carichi esterni che possono contribuire al ribaltamento.");
    w.acapo(1);
    spaziatore(w);
    w.testo("\xE2\x80\xA2\tIl Momento Stabilizzante \xC3\xA8 dovuto al peso proprio del muro, del terreno su esso agente, ad eventuali "
            "\tcarichi esterni che possono contribuire alla stabilit\xC3\xA0 ed ai tiranti.");
    w.acapo(2);
    paragrafo(w, "Il coefficiente di sicurezza \xC3\xA8 dato dal rapporto Momento Stabilizzante/Momento Ribaltante. Tale valore "
                 "\xC3\xA8 stato calcolato per ogni combinazione di carico, considerando il muro "
                 "come un corpo rigido.", 3);
}

void scorrimento_carico_limite(ScrittoreRelazioneMuro& w) {
    grassetto_riga(w, "Verifica a Scorrimento");
    paragrafo(w, "Nella verifica a scorrimento sono state prese in considerazione tutte le forze agenti che innescano un "
                 "moto di traslazione del muro lungo il piano di posa della fondazione, tenendo conto dell'inclinazione del "
                 "piano di posa e della presenza di eventuali speroni.");
    paragrafo(w, "La Forza Agente \xC3\xA8 la spinta con i suoi incrementi sismici ed eventuali forze esterne che agiscono nello "
                 "stesso verso.");
    paragrafo(w, "La Forza Resistente \xC3\xA8 rappresentata dall\xE2\x80\x99" "attrito e dalla coesione agente sulla fondazione, dalla presenza "
                 "di eventuali tiranti, pali e speroni.");
    paragrafo(w, "Il coefficiente di sicurezza \xC3\xA8 dato dal rapporto Forza Resistente/Forza Agente. Tale valore \xC3\xA8 stato "
                 "calcolato per ogni combinazione di carico e il rapporto pi\xC3\xB9 gravoso rispetto al proprio coefficiente R \xC3\xA8 "
                 "stato riportato come Coefficiente di Sicurezza a Scorrimento.");
    grassetto_riga(w, "Verifica a Carico Limite");
    paragrafo(w, "\xC3\x88 stato calcolato il carico limite secondo la metodologia dovuta al Terzaghi, considerando la profondit\xC3\xA0 "
                 "di posa della fondazione, la stratigrafia del terreno, la presenza della falda, l'inclinazione del piano di posa, "
                 "l'inclinazione e l'eccentricit\xC3\xA0 del carico.");
    paragrafo(w, "Il coefficiente di sicurezza \xC3\xA8 dato dal rapporto Carico Limite / Carichi Agenti. Tale valore \xC3\xA8 stato "
                 "calcolato per ogni combinazione di carico e il rapporto pi\xC3\xB9 gravoso \xC3\xA8 "
                 "stato riportato come Coefficiente di Sicurezza a Carico Limite.", 3);
}

void elementi_strutturali(ScrittoreRelazioneMuro& w) {
    grassetto_riga(w, "Progetto e Verifica degli elementi strutturali");
    paragrafo(w, "Le sollecitazioni per le successive verifiche vengono calcolate in una serie di sezioni predefinite sia sul "
                 "paramento che sulla fondazione a monte ed a valle (muri a mensola).");
    paragrafo(w, "Esse sono in genere a passo costante, ma se esistono delle singolarit\xC3\xA0, come ad es. gradoni, speroni, "
                 "mensole esse vengono opportunamente posizionate in corrispondenza di tali punti.");
    w.tabs_cm({0.6});
    paragrafo(w, "La verifica degli elementi allo SLU avviene col seguente procedimento:");
    w.testo("\xE2\x80\xA2\tsi costruiscono le combinazioni in base al D.M. 17.01.2018, ottenendo un insieme di sollecitazioni;");
    w.acapo(1);
    spaziatore(w);
    w.testo("\xE2\x80\xA2\tsi combinano tali sollecitazioni con quelle dovute all'eventuale azione del sisma.");
    w.acapo(1);
    spaziatore(w);
    w.testo("\xE2\x80\xA2\tper sollecitazioni semplici (flessione retta, taglio, etc.) si individuano i valori minimo e massimo con cui ");
    w.acapo(1);
    for (const char* r : {"progettare o verificare l\xE2\x80\x99" "elemento considerato; per sollecitazioni composte (pressoflessione ",
                          "retta/deviata) vengono eseguite le verifiche per tutte le possibili combinazioni e solo a seguito di ci\xC3\xB2 si ",
                          "individua quella che ha originato il minimo coefficiente di sicurezza."}) {
        w.testo(std::string("\t") + r);
        w.acapo(1);
    }
    w.acapo(1);
    paragrafo(w, "Per quanto concerne il progetto degli elementi in c.a. illustriamo in dettaglio il procedimento seguito in "
                 "presenza di pressoflessione retta, utilizzato per verificare le seguenti sezioni:");
    for (const char* r : {"Paramento: attacco con la fondazione, a mezza altezza e ad ogni variazione non continua di sezione.",
                          "Fondazione: le due sezioni, rispettivamente a valle e a monte, di attacco con il Paramento.",
                          "Mensola: la sezione di attacco con il Paramento.", "Sperone: la sezione di attacco con la Fondazione."}) {
        w.testo(std::string("\xE2\x80\xA2\t") + r);
        w.acapo(1);
    }
    w.acapo(1);
}

void procedimento(ScrittoreRelazioneMuro& w) {
    paragrafo(w, "Viene ipotizzata un'armatura iniziale che rispetti i minimi normativi, quindi per tutte le coppie (N, Mx), "
                 "si calcola il momento ultimo della sezione e il relativo coefficiente di sicurezza.");
    paragrafo(w, "Se per almeno una di queste coppie il coefficiente di sicurezza risulta inferiore a 1 si incrementa "
                 "l'armatura fino a che tutti i coefficienti risultino non inferiori all'unit\xC3\xA0.");
    paragrafo(w, "Nei tabulati di calcolo, per brevit\xC3\xA0, non potendo riportare una cos\xC3\xAC grossa mole di dati, si riporta la "
                 "coppia di sollecitazioni che ha dato luogo al minimo coefficiente di sicurezza.");
    paragrafo(w, "Una volta semiprogettate le armature allo SLU, si procede alla verifica delle sezioni allo Stato Limite di "
                 "Esercizio con le combinazioni rare, frequenti e quasi permanenti, incrementando le armature ove necessario.");
    paragrafo(w, "Successivamente si procede alle verifiche alla deformazione, quando richiesto, ed alla fessurazione "
                 "secondo le prescrizioni del D.M. 17.01.2018.");
    w.testo("Per quanto riguarda le verifiche al Taglio \xC3\xA8 stata utilizzata la formulazione [4.1.23] riportata al \xC2\xA7 "
            "4.1.2.3.5.1 del D.M. 17.01.2018 per elementi privi di armature trasversali resistenti a taglio; il coefficiente di "
            "sicurezza \xC3\xA8 il minimo fra tutti i rapporti ");
    w.testo("V");
    w.pedice("Rd");
    w.testo("/V");
    w.pedice("Ed");
    w.testo(".");
    w.acapo(3);
}

}  // namespace

void CapitoloMetodoVerifiche(ScrittoreRelazioneMuro& w) {
    w.dimensione(9);
    w.sinistra();
    esercizio(w);
    stabilita_globale(w);
    if (!EMuroCantina(w.d)) ribaltamento(w);
    scorrimento_carico_limite(w);
    elementi_strutturali(w);
    procedimento(w);
}

}  // namespace dunor
