// The wall's limit-state report, after the method chapter: the actions on the stem and on the
// ideal wall, overturning, sliding and the bearing capacity of the foundation.
#include "modules/retaining_wall/report/relazione_sl1.h"

#include <cmath>

#include "common/report/testo_relazione.h"
#include "runtime/format.h"
#include "runtime/text.h"

namespace dunor {
namespace cella_muro {

Unita UnitaMuro(const CorniceRelazione& c) {
    Unita x;
    x.si = c.SistemaUniMis == "SI";
    x.u = x.si ? 100 : 1;
    x.formato = x.si ? "0.00" : "0";
    x.forza = x.si ? "[kN" : "[kg";
    x.pressione = rt::trim(c.UMForza);
    if (x.pressione.empty()) x.pressione = x.si ? "[daN" : "[kg";
    return x;
}

int Spazi(int k, int a, int b, int lunghezza) {
    // The common right-alignment rule where the offset is one short of the modulus.
    if (a == b - 1) return SpaziAllineamento(k, b, lunghezza);
    return k - ((lunghezza + a) % b);
}

std::string Valore(const std::string& v, int k, int a, int b) {
    return "{\\f1 " + v + "}" + std::to_string(Spazi(k, a, b, static_cast<int>(v.size())));
}

std::string Esito(ScrittoreRelazioneMuro& w, bool fallisce, const std::string& v, int k, int a, int b) {
    if (fallisce) ++w.fallimenti;
    return std::string("{\\f1") + (fallisce ? "\\b\\cf6 " : "\\b0\\cf0 ") + v + "}" +
           std::to_string(Spazi(k, a, b, static_cast<int>(v.size())));
}

}  // namespace cella_muro

namespace {

using namespace cella_muro;

std::string F(double v, const char* p) { return rt::format_number(v, p); }

// Rows 1 and 2 of the five-column tables: conditions and combinations.
void testa(TableCells& t, bool condizione_grassetto, int pad_a1m1) {
    t(2, 1) = condizione_grassetto ? "{\\f1\\fs17\\b Condizione}2" : "{\\f1\\fs17 Condizione}2";
    t(3, 1) = "{\\f1\\fs17 Statica}7";
    t(4, 1) = "{\\f1\\fs17 Sismica}6";
    t(5, 1) = "{\\f1\\fs17 Sismica}6";
    t(2, 2) = "{\\f1\\fs17\\b Combinazione}3";
    t(3, 2) = "{\\f1\\fs17\\b (A1+M1)}" + std::to_string(pad_a1m1);
    t(4, 2) = "{\\f1\\fs17\\b K\\dn2\\fs14 v\\dn0\\fs17 (+)}8";
    t(5, 2) = "{\\f1\\fs17\\b K\\dn2\\fs14 v\\dn0\\fs17 (-)}8";
}

std::string etichetta(const std::string& nome, const std::string& simbolo, const std::string& pedice) {
    return "{\\f1\\fs17 " + nome + " (" + simbolo + "\\dn3\\fs14 " + pedice + "\\dn0\\fs17 )}2";
}

constexpr int kStem[3] = {2, 4, 6};
constexpr int kFond[3] = {3, 5, 7};

// One row of forces: the three entries ÷ u, "---" where the entry does not apply.
struct Passi {
    int k, a, b;
};

void riga_forze(TableCells& t, int riga, const std::string& label, const std::string& unita, const int (&e)[3],
                const std::function<ValoreMuro(int)>& val, const Unita& un, Passi p) {
    t(1, riga) = label;
    t(2, riga) = unita;
    for (int c = 0; c < 3; ++c) {
        const ValoreMuro v = val(e[c]);
        t(3 + c, riga) = v ? Valore(F(*v / un.u, un.formato), p.k, p.a, p.b) : std::string("{\\f1 ---}11");
    }
}

ValoreMuro di(const ArrayComb& a, int e) { return a.at(static_cast<std::size_t>(e)); }
ValoreMuro di(const ArrayCombOpz& a, int e) { return a.at(static_cast<std::size_t>(e)); }

std::string cella_forza(const Unita& un) { return "{\\f1\\fs17 " + un.forza + "]}3"; }

// The share the run counted (none when the passive thrust is switched off), not the input's.
std::string etichetta_passiva(const RisultatiMuro& r) {
    return "{\\f1\\fs17 Spinta passiva mobilitata (" + F(100 * r.QuotaSpintaPassiva, "0") +
           "%\\dn0\\fs17 ) (S\\dn3\\fs14 p\\dn0\\fs17 )}2";
}

void tabella_5(ScrittoreRelazioneMuro& w, const std::string& didascalia, const TableCells& t,
               const char* larghezze = "4620;800;1500;1500;1500") {
    w.didascalia(didascalia);
    w.tabella(t, larghezze);
    w.acapo(2);
}

void capitolo(ScrittoreRelazioneMuro& w, const std::string& titolo) {
    w.acapo(1);
    w.capitolo(titolo);
    w.acapo(2);
}

// The body text of the report, after a heading or a table.
void corpo(ScrittoreRelazioneMuro& w) {
    w.box.SetSelFontName("Verdana");
    w.grassetto(false);
    w.corsivo(false);
    w.dimensione(9);
    w.sinistra();
}

void pedice_greco(ScrittoreRelazioneMuro& w, const std::string& s) { ScriviPedice(w.box, s, "Symbol", 7.0); }

void paragrafi_carico_limite(ScrittoreRelazioneMuro& w) {
    corpo(w);
    const std::string ap = "\xE2\x80\x99";
    w.testo("Applicando l" + ap + "analisi pseudo-statica, l" + ap +
            "azione sismica si traduce in due effetti distinti: un effetto inerziale (i), dovuto alle forze "
            "d" + ap + "inerzia che nascono nel terreno e nella fondazione per l" + ap +
            "accelerazione del sisma, e un effetto cinematico (k), dovuto alla variazione dello stato di tensione "
            "nel terreno di fondazione per le forze d" + ap + "inerzia provocate dall" + ap + "azione sismica.");
    w.acapo(2);
    w.testo("Per un" + ap + "azione sismica, modellata attraverso la sola componente orizzontale, i due effetti "
            "sono descritti da due coefficienti sismici: K");
    w.pedice("hi");
    w.testo(", pari all" + ap + "ordinata dello spettro di progetto inelastico nel periodo proprio dell" + ap +
            "opera, e K");
    w.pedice("hk");
    w.testo(", che dipende dall" + ap + "accelerazione massima attesa al sito ed \xC3\xA8 pari al "
            "coefficiente sismico orizzontale Kh specificato per i pendii.");
    w.acapo(3);
    w.grassetto(true);
    w.testo("Influenza dei fattori correttivi dovuti all" + ap + "effetto inerziale e all" + ap + "effetto cinematico");
    w.acapo(2);
    w.grassetto(false);
    w.testo("L" + ap + "effetto inerziale produce variazioni su tutti i coefficienti di carico limite N");
    w.pedice("c");
    w.testo(", N");
    w.pedice("q");
    w.testo(" e N");
    pedice_greco(w, "g");
    w.testo(" attraverso i fattori di inclinazione del carico i");
    w.pedice("c");
    w.testo(", i");
    w.pedice("q");
    w.testo(" e i");
    pedice_greco(w, "g");
    w.testo(", funzione di K");
    w.pedice("hi");
    w.testo(", i cui effetti sono gi\xC3\xA0 tenuti in conto nelle azioni sul muro.");
    w.acapo(2);
    w.testo("L" + ap + "effetto cinematico modifica solo il coefficiente N");
    pedice_greco(w, "g");
    w.testo(", in funzione di k");
    w.pedice("hk");
    w.testo(", attraverso il fattore correttivo e");
    pedice_greco(w, "g,k");
    w.testo(".");
    w.acapo(3);
}

}  // namespace

TableCells TabellaAzioniParamento(const ScrittoreRelazioneMuro& w) {
    const RisultatiMuro& r = w.r;
    const Unita un = UnitaMuro(w.cornice);
    TableCells t(5, 13);
    testa(t, true, 5);
    const Passi p{12, 5, 6};
    const std::string f = cella_forza(un);
    auto A = [](const auto& a) { return [&a](int e) { return di(a, e); }; };
    riga_forze(t, 3, etichetta("Spinta terreno", "S", "t"), f, kStem, A(r.SpintaTerreno), un, p);
    riga_forze(t, 4, etichetta("Spinta sovraccarico", "S", "q"), f, kStem, A(r.SpintaSovraccarico), un, p);
    riga_forze(t, 5, etichetta("Spinta da coesione", "S", "c"), f, kStem, A(r.SpintaCoesione), un, p);
    riga_forze(t, 6, etichetta("Spinta idrostatica", "E", "ws"), f, kStem, A(r.SpintaIdrostatica), un, p);
    riga_forze(t, 7, etichetta("Spinta idrodinamica", "E", "wd"), f, kStem, A(r.SpintaIdrodinamica), un, p);
    riga_forze(t, 8, etichetta("Spinta passiva totale", "S", "p"), f, kStem, A(r.SpintaPassivaTot), un, p);
    const double quota = r.QuotaSpintaPassiva;
    riga_forze(t, 9, etichetta_passiva(r), f, kStem,
               [&](int e) -> ValoreMuro { return quota * r.SpintaPassivaTot.at(static_cast<std::size_t>(e)); }, un, p);
    // A combination without inertia ("---") has none of the wall nor of the soil.
    auto inerzia = [&](const ArrayCombOpz& a) {
        return [&](int e) -> ValoreMuro {
            if (!r.ForzeInerzia().at(static_cast<std::size_t>(e))) return std::nullopt;
            return di(a, e);
        };
    };
    riga_forze(t, 10, etichetta("Forze d'inerzia muro", "F", "i,Wm"), f, kStem, inerzia(r.InerziaMuro()), un, p);
    riga_forze(t, 11, etichetta("Forze d'inerzia terreno", "F", "i,Wt"), f, kStem, inerzia(r.InerziaTerreno()), un, p);
    riga_forze(t, 12, etichetta("Peso mensola", "W", "p"), f, kStem, A(r.PesoMensola()), un, p);
    riga_forze(t, 13, etichetta("Peso terreno", "W", "t"), f, kStem, A(r.PesoTerreno()), un, p);
    return t;
}

TableCells TabellaSollecitazioniPiede(const ScrittoreRelazioneMuro& w) {
    const RisultatiMuro& r = w.r;
    const Unita un = UnitaMuro(w.cornice);
    TableCells t(5, 5);
    testa(t, false, 5);
    const Passi p{10, 1, 4};
    const int piede = r.NumSezioniParamento;
    auto sezione = [&](const ArraySezioniComb& a, const char* nome) {
        const ArrayComb& s = Voce(a, piede, nome);
        return [&s](int e) { return di(s, e); };
    };
    riga_forze(t, 3, etichetta("Momento", "M", "p"), "{\\f1\\fs17 " + un.forza + "\xC2\xB7m]}1", kStem,
               sezione(r.MomentiParamentoComb, "MomentiParamentoComb"), un, p);
    riga_forze(t, 4, etichetta("Sforzo Normale", "N", "p"), cella_forza(un), kStem,
               sezione(r.NormaliParamentoComb, "NormaliParamentoComb"), un, p);
    riga_forze(t, 5, etichetta("Sforzo Tagliante", "V", "p"), cella_forza(un), kStem,
               sezione(r.TagliParamentoComb, "TagliParamentoComb"), un, p);
    return t;
}

TableCells TabellaAzioniTerreno(const ScrittoreRelazioneMuro& w) {
    const RisultatiMuro& r = w.r;
    const Unita un = UnitaMuro(w.cornice);
    TableCells t(5, 15);
    testa(t, false, 6);
    const Passi p{12, 5, 6};
    const std::string f = cella_forza(un);
    auto A = [](const auto& a) { return [&a](int e) { return di(a, e); }; };
    riga_forze(t, 3, etichetta("Spinta terreno", "S", "t"), f, kFond, A(r.SpintaTerrenoIdeale), un, p);
    riga_forze(t, 4, etichetta("Spinta sovraccarico", "S", "q"), f, kFond, A(r.SpintaSovraccaricoIdeale), un, p);
    riga_forze(t, 5, etichetta("Spinta da coesione", "S", "c"), f, kFond, A(r.SpintaCoesioneIdeale), un, p);
    riga_forze(t, 6, etichetta("Spinta idrostatica", "E", "ws"), f, kFond, A(r.SpintaIdrostaticaIdeale), un, p);
    riga_forze(t, 7, etichetta("Spinta idrodinamica", "E", "wd"), f, kFond, A(r.SpintaIdrodinamicaIdeale), un, p);
    riga_forze(t, 8, etichetta("Spinta passiva totale", "S", "p"), f, kFond, A(r.SpintaPassivaIdeale), un, p);
    const double quota = r.QuotaSpintaPassiva;
    riga_forze(t, 9, etichetta_passiva(r), f, kFond,
               [&](int e) -> ValoreMuro { return quota * r.SpintaPassivaIdeale.at(static_cast<std::size_t>(e)); }, un,
               p);
    auto inerzia = [&](const ArrayCombOpz& a) {
        return [&](int e) -> ValoreMuro {
            if (!r.ForzeInerziaIdeale().at(static_cast<std::size_t>(e))) return std::nullopt;
            return di(a, e);
        };
    };
    riga_forze(t, 10, etichetta("Forze d'inerzia muro", "F", "i,Wm"), f, kFond, inerzia(r.InerziaMuroIdeale), un, p);
    riga_forze(t, 11, etichetta("Forze d'inerzia terreno", "F", "i,Wt"), f, kFond, inerzia(r.InerziaTerrenoIdeale), un,
               p);
    riga_forze(t, 12, etichetta("Forze d'inerzia sovraccarico", "F", "i,Wq"), f, kFond,
               inerzia(r.InerziaSovraccaricoIdeale), un, p);
    riga_forze(t, 13, etichetta("Peso muro", "W", "m"), f, kFond, A(r.PesoMuroIdeale()), un, p);
    riga_forze(t, 14, etichetta("Peso terreno", "W", "t"), f, kFond, A(r.PesoTerrenoIdeale()), un, p);
    riga_forze(t, 15, etichetta("Peso sovraccarico", "W", "q"), f, kFond, A(r.PesoSovraccaricoIdeale()), un, p);
    return t;
}

namespace {

// A safety-factor row: three decimals in both unit systems, below 1 bold red and counted.
void riga_coefficiente(ScrittoreRelazioneMuro& w, TableCells& t, int riga, const std::string& label,
                       const std::string& unita, const std::function<ValoreMuro(int)>& coeff, Passi p) {
    t(1, riga) = label;
    t(2, riga) = unita;
    for (int c = 0; c < 3; ++c) {
        const ValoreMuro v = coeff(kFond[c]);
        // Where nothing overturns or slides the check does not apply.
        t(3 + c, riga) = v ? Esito(w, *v < 1, F(*v, "0.000"), p.k, p.a, p.b) : std::string("{\\f1 ---}11");
    }
}

}  // namespace

TableCells TabellaRibaltamento(ScrittoreRelazioneMuro& w) {
    const RisultatiMuro& r = w.r;
    const Unita un = UnitaMuro(w.cornice);
    TableCells t(5, 5);
    testa(t, false, 5);
    const Passi p{11, 6, 7};
    const std::string m = "{\\f1\\fs17\\b0 " + un.forza + "\xC2\xB7m]}2";
    const auto na = [&](const ArrayComb& a) {
        return [&](int e) -> ValoreMuro {
            if (r.RibaltamentoNonApplicabile.at(static_cast<std::size_t>(e))) return std::nullopt;
            return di(a, e);
        };
    };
    riga_forze(t, 3, "{\\f1\\fs17\\b0 Momento Stabilizzante (M\\dn3\\fs14 S\\dn0\\fs17 )}2", m, kFond,
               [&](int e) { return di(r.MomentoStabilizzante, e); }, un, p);
    riga_forze(t, 4, "{\\f1\\fs17\\b0 Momento Ribaltante (M\\dn3\\fs14 R\\dn0\\fs17 )}2", m, kFond,
               [&](int e) { return di(r.MomentoRibaltante, e); }, un, p);
    riga_coefficiente(w, t, 5,
                      "{\\f1\\fs17\\b0 Coeff. Sic. (M\\dn3\\fs14 S\\dn0\\fs17 /M\\dn3\\fs14 R\\dn0\\fs17)/\\dn0\\f2\\fs20 "
                      "g\\dn3\\f1\\fs14 R}2",
                      "{\\f1\\fs17\\b0 [ - ]}4", na(r.CoeffRibaltamento), p);
    return t;
}

TableCells TabellaScorrimento(ScrittoreRelazioneMuro& w) {
    const RisultatiMuro& r = w.r;
    const Unita un = UnitaMuro(w.cornice);
    TableCells t(5, 5);
    testa(t, false, 5);
    const Passi p{10, 1, 4};
    const auto na = [&](const ArrayComb& a) {
        return [&](int e) -> ValoreMuro {
            if (r.ScorrimentoNonApplicabile.at(static_cast<std::size_t>(e))) return std::nullopt;
            return di(a, e);
        };
    };
    riga_forze(t, 3, etichetta("Resistenze di progetto", "R", "d"), cella_forza(un), kFond,
               [&](int e) { return di(r.ResistenzaScorrimento, e); }, un, p);
    riga_forze(t, 4, etichetta("Azioni di progetto", "E", "d"), cella_forza(un), kFond,
               [&](int e) { return di(r.AzioneScorrimento, e); }, un, p);
    riga_coefficiente(w, t, 5,
                      "{\\f1\\fs17 Coeff. di Sicurezza (R\\dn3\\fs14 d\\dn0\\fs17 /E\\dn3\\fs14 d\\dn0\\fs17 )}2",
                      "{\\f1\\fs17\\b0 [ - ]}4", na(r.CoeffScorrimento), p);
    return t;
}

TableCells TabellaCapacitaPortante(ScrittoreRelazioneMuro& w) {
    const RisultatiMuro& r = w.r;
    const Unita un = UnitaMuro(w.cornice);
    TableCells t(5, 29);
    testa(t, false, 5);
    const Passi p{12, 9, 10};
    const std::string adim = "{\\f1\\fs17\\b0 [ - ]}6";
    auto riga = [&](int n, const std::string& label, const std::string& unita, const std::function<double(int)>& v,
                    const char* formato) {
        t(1, n) = label;
        t(2, n) = unita;
        for (int c = 0; c < 3; ++c) t(3 + c, n) = Valore(F(v(kFond[c]), formato), p.k, p.a, p.b);
    };
    auto A = [](const ArrayComb& a) { return [&a](int e) { return a.at(static_cast<std::size_t>(e)); }; };
    riga(3, etichetta("Eccentricit\xC3\xA0 fondazione", "e", "f"), "{\\f1\\fs17\\b0 [m]}6", A(r.EccentricitaFond), "0.000");
    riga(4, etichetta("Base ridotta fondazione", "B", "f,r"), "{\\f1\\fs17\\b0 [m]}6",
         [&](int e) { return r.BaseRidotta.at(static_cast<std::size_t>(e)) / 100; }, "0.000");
    // The factor groups in the order q, c, γ; γ in the mathematical font.
    struct Gruppo {
        const char* nome;
        const char* lettera;
        const ArrayComb *q, *c, *g;
    };
    const Gruppo gruppi[7] = {
        {"Fattore di portanza", "N", &r.FattoreNq, &r.FattoreNc, &r.FattoreNg},
        {"Fattore di forma", "s", &r.FattoreSq, &r.FattoreSc, &r.FattoreSg},
        {"Fattore di profondit\xC3\xA0", "d", &r.FattoreDq, &r.FattoreDc, &r.FattoreDg},
        {"Fattore inclinazione carichi", "i", &r.FattoreIq, &r.FattoreIc, &r.FattoreIg},
        {"Fattore inclinaz. fondazione", "b", &r.FattoreBq, &r.FattoreBc, &r.FattoreBg},
        {"Fattore inclinaz. terreno", "g", &r.FattoreGq, &r.FattoreGc, &r.FattoreGg},
        {"Fattore sismico", "z", &r.FattoreZq, &r.FattoreZc, &r.FattoreZg},
    };
    int n = 5;
    for (const Gruppo& g : gruppi) {
        const std::string base = std::string("{\\f1\\fs17 ") + g.nome + " (" + g.lettera;
        riga(n++, base + "\\dn3\\fs14 q\\dn0\\fs17 )}2", adim, A(*g.q), "0.000");
        riga(n++, base + "\\dn3\\fs14 c\\dn0\\fs17 )}2", adim, A(*g.c), "0.000");
        riga(n++, base + "\\dn3\\f2\\fs14 g\\f1\\dn0\\fs17 )}2", adim, A(*g.g), "0.000");
    }
    riga(26, etichetta("Carico limite", "Q", "lim"),
         "{\\f1\\fs17\\b0 " + un.pressione + "/cm\xC2\xB2]}" + (un.si ? "1" : "2"), A(r.CaricoLimite), "0.000");
    // R over a strip one metre long: the reduced base [cm] × the limit pressure × 100 cm; γR of
    // the bearing check, static for the first column, seismic for the other two.
    auto resistenza = [&](int e) {
        return 100 * r.BaseRidotta.at(static_cast<std::size_t>(e)) * r.CaricoLimite.at(static_cast<std::size_t>(e));
    };
    auto gamma = [&](int e) {
        const CoeffParziali& cp = e == 3 ? w.d.CoeffStatici : w.d.CoeffSismici;
        const double g = cp.GammaR[kVerCapacitaPortante];
        if (!(g > 0)) throw std::runtime_error("coefficiente parziale della capacit\xC3\xA0 portante non valido");
        return g;
    };
    const std::string uf = "{\\f1\\fs17\\b0 " + un.forza + "]}5";
    riga(27, etichetta("Resistenze di progetto", "R", "d"), uf, [&](int e) { return resistenza(e) / gamma(e) / un.u; },
         un.formato);
    riga(28, etichetta("Azioni di progetto", "E", "d"), uf,
         [&](int e) { return r.AzioneVerticaleFond.at(static_cast<std::size_t>(e)) / un.u; }, un.formato);
    t(1, 29) = "{\\f1\\fs17 Coeff. di sicurezza (R\\dn3\\fs14 d\\dn0\\fs17 /E\\dn3\\fs14 d\\dn0\\fs17 )}2";
    t(2, 29) = adim;
    for (int c = 0; c < 3; ++c) {
        const int e = kFond[c];
        const double ed = r.AzioneVerticaleFond.at(static_cast<std::size_t>(e));
        // No vertical action: nothing to bear, the check does not apply.
        if (!(ed > 0)) {
            t(3 + c, 29) = "{\\f1 ---}11";
            continue;
        }
        const double fs = resistenza(e) / ed / gamma(e);
        t(3 + c, 29) = Esito(w, fs < 1, F(fs, "0.000"), p.k, p.a, p.b);
    }
    return t;
}

void CreaFileRTF_SL1(ScrittoreRelazioneMuro& w) {
    capitolo(w, "Azioni sul paramento interno");
    tabella_5(w, " - Azioni sul paramento interno della parete", TabellaAzioniParamento(w));
    tabella_5(w, " - Sollecitazioni al piede della parete", TabellaSollecitazioniPiede(w));
    corpo(w);
    capitolo(w, "Azioni e sollecitazioni sul terreno");
    tabella_5(w, " - Azioni sulla parete verticale del terreno", TabellaAzioniTerreno(w));
    if (w.d.TipoMuro != "Muro di cantina") {
        tabella_5(w, " - Sollecitazioni in fondazione - Ribaltamento", TabellaRibaltamento(w));
        tabella_5(w, " - Sollecitazioni in fondazione - Scorrimento", TabellaScorrimento(w));
    }
    corpo(w);
    capitolo(w, "Carico limite fondazione-terreno");
    paragrafi_carico_limite(w);
    w.didascalia(" - Capacit\xC3\xA0 portante fondazione");
    w.tabella(TabellaCapacitaPortante(w), "4400;1020;1500;1500;1500");
    w.acapo(4);
    corpo(w);
}

}  // namespace dunor
