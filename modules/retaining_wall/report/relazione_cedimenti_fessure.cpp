// Settlement and crack-width sections of the wall's service chapter.
#include "modules/retaining_wall/report/relazione_cedimenti_fessure.h"

#include <stdexcept>

#include "modules/retaining_wall/reinforcement/riesegui_calcoli.h"
#include "modules/retaining_wall/report/relazione_sl1.h"
#include "modules/retaining_wall/report/relazione_sle.h"
#include "runtime/format.h"

namespace dunor {

using namespace cella_muro;

namespace {

std::string F(double v, const char* p) { return rt::format_number(v, p); }

void voce_legenda(ScrittoreRelazioneMuro& w, const char* simbolo, const char* lettera, const char* pedice,
                  const char* testo, const char* pedice_finale = nullptr) {
    w.testo("\t");
    if (simbolo) w.simbolo(simbolo, 11);
    if (lettera) w.testo(lettera);
    if (pedice) w.pedice(pedice);
    w.testo(std::string("\t") + testo);
    if (pedice_finale) w.pedice(pedice_finale);
    w.acapo(1);
}

void inizio_legenda(ScrittoreRelazioneMuro& w) {
    w.sinistra();
    w.corsivo(false);
    w.grassetto(false);
    w.dimensione(9);
    w.acapo(1);
    w.testo("con:");
    w.acapo(1);
    w.tabs_cm({1, 2.5});
}

}  // namespace

TableCells TabellaCedimenti(const ScrittoreRelazioneMuro& w) {
    const RisultatiCedimento& c = w.r.Cedimenti;
    const Unita un = UnitaMuro(w.cornice);
    const int n = c.NumSottostrati;
    if (n < 0 || static_cast<int>(c.StratiCedimento.size()) < n + 1)
        throw std::runtime_error("risultato mancante: StratiCedimento(" + std::to_string(n) + ")");
    TableCells t(6, n + 3);
    t(1, 1) = "{\\f1\\fs17 Strato }8";
    t(2, 1) = "{\\f1\\fs17 Z\\dn5\\fs14 i}12";
    t(3, 1) = "{\\f1\\fs17 E\\dn5\\fs14 oi}11";
    t(4, 1) = "{\\f2\\fs20 s\\f1\\fs17 '\\dn5\\fs14 z}11";
    t(5, 1) = "{\\f2\\fs20 Ds\\f1\\fs17 '\\dn5\\fs14 z}10";
    t(6, 1) = "{\\f1\\fs17 W\\dn5\\fs14 i}11";
    t(1, 2) = "{\\f1\\fs16 [n.]}11";
    t(2, 2) = "{\\f1\\fs16 [m]}11";
    t(3, 2) = t(4, 2) = t(5, 2) = "{\\f1\\fs16 " + un.pressione + "/cm\xC2\xB2]}7";
    t(6, 2) = "{\\f1\\fs16 [cm]}10";
    for (int k = 1; k <= n; ++k) {
        const StratoCedimento& s = c.StratiCedimento[static_cast<std::size_t>(k)];
        t(1, 2 + k) = Valore(std::to_string(k), 13, 5, 6);
        t(2, 2 + k) = Valore(F(s.Profondita / 100, "0.00"), 13, 5, 6);
        t(3, 2 + k) = Valore(F(s.Modulo, "0"), 13, 5, 6);
        t(4, 2 + k) = Valore(F(s.TensioneGeostatica, "0.00"), 13, 5, 6);
        t(5, 2 + k) = Valore(F(s.IncrementoTensione, "0.00"), 13, 5, 6);
        // The pad of the three-decimal text, as the column was laid out.
        t(6, 2 + k) = "{\\f1 " + F(s.Cedimento, "0.0000") + "}" +
                      std::to_string(Spazi(13, 5, 6, static_cast<int>(F(s.Cedimento, "0.000").size())));
    }
    for (int j = 1; j <= 4; ++j) t(j, n + 3) = "\r";
    t(5, n + 3) = "{\\f1\\b\\fs17 W\\dn5\\fs14 tot\\dn0\\fs17  =}16";
    t(6, n + 3) = "{\\f1\\b\\fs18 " + F(c.CedimentoTotale, "0.000") + "}10";
    return t;
}

void VerificaCedimenti(ScrittoreRelazioneMuro& w) {
    const RisultatiCedimento& c = w.r.Cedimenti;
    // A settlement the run did not compute has no total to print as the wall's.
    if (!c.Calcolato) throw std::runtime_error("cedimento della fondazione non calcolato");
    w.acapo(2);
    w.sinistra();
    w.grassetto(true);
    w.testo("Verifica Stato Limite di Deformazione");
    w.acapo(2);
    w.grassetto(false);
    w.testo("Per la valutazione del cedimento sub\xC3\xACto dal terreno in seguito alla variazione ");
    w.testo("dello stato tensionale indotto dall'opera si adotta il metodo edometrico, suddividendo gli strati ");
    w.testo("di terreno in sottostrati dello spessore di 50 cm.");
    w.acapo(1);
    w.testo("La profondit\xC3\xA0 massima considerata sar\xC3\xA0 quella per cui l'incremento di carico dovuto alla ");
    w.testo("struttura risulta non inferiore al 20% della tensione litostatica.");
    w.acapo(2);
    w.testo("Il cedimento totale \xC3\xA8 valutato con l'espressione:");
    w.acapo(2);
    w.tabs_cm({6});
    w.testo("\tW");
    w.pedice("tot");
    w.testo(" = ");
    w.simbolo("S");
    w.testo(" W");
    w.pedice("i");
    w.testo(" = ");
    w.simbolo("S Ds");
    w.testo("'");
    w.pedice("zi");
    w.testo(" \xC2\xB7 ");
    w.simbolo("D");
    w.testo("z");
    w.pedice("i");
    w.testo(" / E");
    w.pedice("oi");
    w.testo(" = " + F(c.CedimentoTotale, "0.000") + " cm");
    w.acapo(2);
    w.box.SetSelFontName("Verdana");
    w.didascalia(" - Cedimenti in fondazione");
    w.tabella(TabellaCedimenti(w), "1670;1650;1650;1650;1650;1650");
    w.sinistra();
    inizio_legenda(w);
    voce_legenda(w, nullptr, "z", "i", "profondit\xC3\xA0 media dello strato");
    voce_legenda(w, "D", "z", "i", "spessore dello strato");
    voce_legenda(w, nullptr, "E", "oi", "modulo elastico edometrico dello strato");
    voce_legenda(w, "s", "'", "z", "tensione litostatica a profondit\xC3\xA0 z", "i");
    voce_legenda(w, "Ds", "'", "z", "incremento di pressione dovuto al sovraccarico a profondit\xC3\xA0 z", "i");
    voce_legenda(w, nullptr, "W", "i", "cedimento del singolo strato");
    voce_legenda(w, nullptr, "W", "tot", "cedimento totale del terreno");
    w.acapo(2);
}

TableCells TabellaFessurazione(ScrittoreRelazioneMuro& w, const FessureMuro& f) {
    const RisultatiMuro& r = w.r;
    const DatiMuro& d = w.d;
    const Unita un = UnitaMuro(w.cornice);
    const bool sperone = SperoneVerificato(d), mensola = MensolaAereaVerificata(d);
    TableCells t(8, 7 + (sperone ? 1 : 0) + (mensola ? 1 : 0));
    t(1, 1) = "{\\f1\\fs16 Sezione (b\xC3\x97h)}10";
    t(2, 1) = "{\\f1\\fs16 M\\dn5\\fs14 d}6";
    t(3, 1) = "{\\f1\\fs16 N\\dn5\\fs14 d}6";
    t(4, 1) = "{\\f2\\fs20 s\\f1\\dn5\\fs14 s}6";
    t(5, 1) = "{\\f1\\fs16 i}7";
    t(6, 1) = "{\\f1\\fs16 i\\f1\\dn5\\fs14 lim}6";
    t(7, 1) = "{\\f1\\fs20 \xC3\x98}7";
    t(8, 1) = "{\\f1\\fs20 \xC3\x98\\f1\\dn5\\fs14 lim}5";
    t(1, 2) = "{\\f1\\fs16 [cm\xC3\x97" "cm]}17";
    t(2, 2) = "{\\f1\\fs16 " + un.forza + "\xC2\xB7m]}3";
    t(3, 2) = "{\\f1\\fs16 " + un.forza + "]}5";
    t(4, 2) = "{\\f1\\fs16 " + un.pressione + "/cm\xC2\xB2]}" + (un.si ? "1" : "2");
    t(5, 2) = t(6, 2) = t(7, 2) = t(8, 2) = "{\\f1\\fs16 [mm]}4";
    auto nome = [](const char* dove, double s, const char* chiusa) {
        return std::string("{\\f1\\fs16 ") + dove + " (100\xC3\x97" + F(s, "0") + chiusa;
    };
    auto scrivi = [&](int n, std::size_t s, const std::string& etichetta, double Md, double Nd) {
        t(1, n) = etichetta;
        t(2, n) = Valore(F(Md / un.u, un.formato), 7, 5, 6);
        t(3, n) = Valore(F(Nd / un.u, un.formato), 7, 5, 6);
        t(4, n) = Valore(F(f.TensioneFerro[s], un.formato), 8, 6, 7);
        const double i = 10 * f.Passo[s], ilim = f.PassoMax[s];
        const bool largo = i > ilim;
        t(5, n) = Esito(w, largo, F(i, "0.0"), 8, 5, 6);
        const std::string l = F(ilim, "0.0");
        t(6, n) = std::string("{\\f1") + (largo ? "\\b\\cf6 " : "\\b0\\cf0 ") + l + "}" +
                  std::to_string(Spazi(8, 5, 6, static_cast<int>(l.size())));
        t(7, n) = Valore(std::to_string(f.Diametro[s]), 7, 5, 6);
        t(8, n) = Esito(w, f.Diametro[s] > f.DiametroMax[s], F(f.DiametroMax[s], "0.0"), 7, 5, 6);
    };
    const auto& Ms = r.MomentiParamentoSLE;
    const auto& Ns = r.NormaliParamentoSLE;
    scrivi(3, 1, nome("Sezione a 1/3\xC2\xB7H", r.SpessoriParamento[3], ")}2"), Voce(Ms, 1, "MomentiParamentoSLE"),
           Voce(Ns, 1, "NormaliParamentoSLE"));
    scrivi(4, 2, nome("Sezione a 2/3\xC2\xB7H", r.SpessoriParamento[2], ")}2"), Voce(Ms, 2, "MomentiParamentoSLE"),
           Voce(Ns, 2, "NormaliParamentoSLE"));
    scrivi(5, 3, nome("Sezione al piede", d.SpessorePiede, ")}2"), Voce(Ms, 3, "MomentiParamentoSLE"),
           Voce(Ns, 3, "NormaliParamentoSLE"));
    scrivi(6, 4, nome("Mensola a monte", r.SpessoreIncastroMonte, ") }2"), r.MomentoSbalzoMonte[8], 0);
    scrivi(7, 5, nome("Mensola a valle", r.SpessoreIncastroValle, ")}2"), r.MomentoSbalzoValle[8], 0);
    int n = 8;
    if (sperone)
        scrivi(n++, 6, nome("Dente fondazione", d.SpessoreSperoneIncastro, ")}2"),
               r.ForzaDente * 0.5 * d.LunghezzaSperone / 100, 0);
    if (mensola)
        scrivi(n, 7, nome("Mensola aerea", d.SpessoreMensolaAereaIncastro, ")}2"), r.MomentoMensolaAerea[0], 0);
    return t;
}

void VerificaFessurazione(ScrittoreRelazioneMuro& w, const FessureMuro& f) {
    w.grassetto(true);
    w.sinistra();
    w.testo("Verifica Stato Limite di Fessurazione");
    w.acapo(2);
    w.grassetto(false);
    w.testo("La verifica dell'ampiezza di fessurazione pu\xC3\xB2 essere eseguita per via indiretta ");
    w.testo("(C.M. 617 \xC2\xA7" "C4.1.2.2.4), limitando il diametro e la spaziatura delle barre di armatura ");
    w.testo("ai valori massimi riportati nelle tabelle seguenti.");
    w.acapo(2);
    struct Figura {
        const char* didascalia;
        const char* file;
        int righe;
    };
    const Figura figure[3] = {{" - Criteri di scelta dello stato limite di fessurazione", "tab_fess.gif", 2},
                              {" - Diametri massimi barre per controllo fessurazione", "tab_diam.gif", 2},
                              {" - Spaziatura massima barre per controllo fessurazione", "tab_spaz.gif", 3}};
    for (const Figura& x : figure) {
        w.didascalia(x.didascalia);
        w.centrato();
        w.immagine_programma(x.file);
        w.acapo(x.righe);
        w.sinistra();
        // The caption's spacer left the size at 4 points: the next caption and the text after
        // the pictures in the running size.
        w.dimensione(9);
    }
    w.corsivo(false);
    w.testo("Per condizioni ambientali " + w.d.CondizioniAmbientali + ", armature Poco Sensibili e ");
    w.testo("combinazione di carico Quasi - Permanente risulta: ");
    w.acapo(2);
    w.box.SetSelFontName("Verdana");
    w.didascalia(" - Verifiche della fessurazione");
    w.tabella(TabellaFessurazione(w, f), "2900;1000;1000;1020;1000;1000;1000;1000");
    inizio_legenda(w);
    voce_legenda(w, nullptr, "M", "d", "momento di calcolo");
    voce_legenda(w, nullptr, "N", "d", "sforzo normale di calcolo");
    voce_legenda(w, "s", nullptr, "s", "tensione principale di esercizio per comb. q.p.");
    voce_legenda(w, nullptr, "i", nullptr, "interasse tra le barre di armatura longitudinali");
    voce_legenda(w, nullptr, "i", "lim", "spaziatura massima consentita tra le barre");
    voce_legenda(w, nullptr, "\xC3\x98", nullptr, "diametro delle barre longitudinali");
    voce_legenda(w, nullptr, "\xC3\x98", "lim", "diametro massimo consentito per le barre");
    w.acapo(2);
}

}  // namespace dunor
