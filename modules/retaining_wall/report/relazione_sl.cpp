// The wall's limit-state report: the writer of the chain, the header, the title, the general
// chapter and the failure path every writer of the chain ends on.
#include "modules/retaining_wall/report/relazione_sl.h"

#include <cmath>
#include <cstring>
#include <exception>
#include <vector>

#include "modules/retaining_wall/report/computo_materiali.h"
#include "modules/retaining_wall/report/relazione_sl1.h"
#include "modules/retaining_wall/report/relazione_sl2.h"
#include "modules/retaining_wall/report/relazione_sl3.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

constexpr const char* kTag = "12-CFR ";
constexpr const char* kNonCompletata = "Relazione non completata: ";

// The text from the n-th character on (1-based), whole characters of UTF-8.
std::string da_carattere(const std::string& s, int n) {
    std::size_t i = 0;
    for (int k = 1; k < n && i < s.size(); ++k) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return s.substr(i);
}

// Capitals, the accented small letters of the wall kinds included ("à" → "À").
std::string maiuscole(const std::string& s) {
    std::string r = rt::ucase(s);
    for (std::size_t i = 0; i + 1 < r.size(); ++i)
        if (static_cast<unsigned char>(r[i]) == 0xC3) {
            unsigned char& b = reinterpret_cast<unsigned char&>(r[i + 1]);
            if (b >= 0xA0 && b <= 0xBE && b != 0xB7) b = static_cast<unsigned char>(b - 0x20);
        }
    return r;
}

void generalita(ScrittoreRelazioneMuro& w) {
    w.acapo(2);
    w.sinistra();
    w.capitolo("Generalit\xC3\xA0");
    w.acapo(2);
    // The body in the report's running size and weight, not in the heading's.
    w.grassetto(false);
    w.dimensione(9);
    w.testo(FraseGeneralita(w.d.TipoMuro, w.Luogo));
    w.acapo(1);
    w.testo(FraseAltezza(w.d.AltezzaMuro));
    w.acapo(2);
}

// A report the frame could not save: the earlier report must not stay as this wall's. The
// frame's other messages (missing pictures, failed checks) come first; its own save message
// becomes the chain's one failure message.
EsitoRelazione non_salvata(const ScrittoreRelazioneMuro& w, const EsitoRelazione& e) {
    for (const auto& x : e.Messaggi)
        if (x.rfind(kNonCompletata, 0) == 0) return e;  // already said
    EsitoRelazione r = relazione::interrotta(w, kNonCompletata, "impossibile salvare il file " + rt::shown_path(e.File));
    std::vector<std::string> m;
    for (const auto& x : e.Messaggi)
        if (x.rfind("Impossibile salvare", 0) != 0) m.push_back(x);
    m.push_back(r.Messaggi.back());
    r.Messaggi = m;
    return r;
}

}  // namespace

EsitoRelazione ChiusuraRelazioneMuro(ScrittoreRelazioneMuro& w) {
    EsitoRelazione e = w.chiusura();
    // The wall's warning also says where the failed checks are.
    for (auto& m : e.Messaggi)
        if (m == "Una o più verifiche non sono soddisfatte!") m += "\r\n(Evidenziate in rosso nella relazione)\r\n";
    return e.Salvata ? e : non_salvata(w, e);
}

// The chapters of the limit-state report in their order, each going on in the same box with the
// same counters; `passo` names the one being written for the log.
void CapitoliRelazioneSL(ScrittoreRelazioneMuro& w, int& passo) {
    passo = 10;
    generalita(w);
    passo = 12;
    CapitoloDatiProgetto(w);
    passo = 13;
    CapitoloNormative(w);
    passo = 14;
    CapitoloMateriali(w);
    passo = 15;
    CapitoloSismica(w);
    passo = 16;
    CapitoloMetodoCoefficienti(w);
    passo = 17;
    CapitoloMetodoVerifiche(w);
    // The result chapters follow here, in the report's order.
    passo = 18;
    CreaFileRTF_SL1(w);
    passo = 19;
    CreaFileRTF_SL2(w);
    // The service checks, the bill of materials, the signatures and the maintenance plan.
    passo = 23;
    CreaFileRTF_SL3(w);
}

EsitoRelazione ChiusuraRelazioneSL(ScrittoreRelazioneMuro& w) {
    // The last writer has signed: the frame only saves. Its count of failed checks is the whole
    // chain's (one writer carries it), so the warning comes once, and first, as the save follows it.
    EsitoRelazione e = w.salvataggio();
    for (std::size_t i = 0; i < e.Messaggi.size(); ++i)
        if (e.Messaggi[i] == "Una o pi\xC3\xB9 verifiche non sono soddisfatte!") {
            std::string m = e.Messaggi[i] + "\r\n(Evidenziate in rosso nella relazione)\r\n";
            e.Messaggi.erase(e.Messaggi.begin() + static_cast<std::ptrdiff_t>(i));
            e.Messaggi.insert(e.Messaggi.begin(), m);
            break;
        }
    return e.Salvata ? e : non_salvata(w, e);
}

std::string FraseGeneralita(const std::string& TipoMuro, const std::string& Luogo) {
    return "La progettazione dell'opera prevede il calcolo, la verifica e i disegni esecutivi di un muro di "
           "sostegno '" +
           da_carattere(TipoMuro, 6) + "' ubicato " + Luogo + ".";
}

std::string ValoreDigitato(double v, const char* formato) {
    int decimali = 0;
    if (const char* p = std::strchr(formato, '.'))
        for (++p; *p == '0' || *p == '#'; ++p) ++decimali;
    if (!std::isfinite(v) || rt::round_decimal(v, decimali) == v) return rt::format_number(v, formato);
    return rt::number_text(v);
}

std::string LuogoSitoMuro(const std::string& Comune, const std::string& Isola, const std::string& parola_comune) {
    // An island taken alone has no municipality to name: the report names the island.
    if (Comune.empty() && !Isola.empty()) return "nel territorio di " + Isola + " (Isole)";
    std::string luogo = "nel " + parola_comune + " di " + (Comune.empty() ? std::string(16, '_') : Comune);
    if (!Isola.empty()) luogo += " (Isole: " + Isola + ")";
    return luogo;
}

std::string FraseAltezza(double AltezzaMuro) {
    return "Il muro presenta un\xE2\x80\x99" "altezza di " + relazione::ScrittoreRelazione::F(AltezzaMuro / 100, "0.00") +
           " m e si sviluppa per una lunghezza di __ m.";
}

ScrittoreRelazioneMuro::ScrittoreRelazioneMuro(platform::RichTextBox& box, const ContestoRelazioneMuro& c)
    : ScrittoreRelazione(box, c, kTag), c(c), d(*c.Dati), r(*c.Risultati), font_(c.Font) {
    Luogo = LuogoSitoMuro(d.Comune, d.Isola, "comune");
    ClasseUso = d.ClasseUso;
}

void ScrittoreRelazioneMuro::capitolo(const std::string& titolo) {
    ++NumCapitolo;
    tab(20);  // 0.5 cm
    box.SetSelFontName("Verdana");
    grassetto(true);
    dimensione(14);
    testo("\t" + std::to_string(NumCapitolo) + ".  " + titolo);
}

void ScrittoreRelazioneMuro::didascalia(const std::string& t) {
    box.SetSelFontName("Verdana");
    box.SetSelUnderline(false);
    centrato();
    corsivo(true);
    ++NumTabella;
    testo("Tab. " + std::to_string(NumTabella) + t);
    acapo(1);
    dimensione(4);
    testo(" ");
    acapo(1);
    grassetto(false);
    sinistra();
}

void ScrittoreRelazioneMuro::tabs_cm(std::initializer_list<double> cm) {
    box.document().set_sel_tab_count(static_cast<int>(cm.size()));
    int i = 0;
    for (double x : cm) box.document().set_sel_tab(i++, static_cast<int>(std::lround(x * 567)));
}

void ScrittoreRelazioneMuro::simbolo(const std::string& s, double pt) { ScriviSimbolo(font_, box, s, pt); }

void ScrittoreRelazioneMuro::tabella(const TableCells& t, const std::string& larghezze, const char* allineamento) {
    ScriviTabellaRTF(font_, box, t.rows(), t.columns(), t, allineamento, "L", larghezze);
}

void ScrittoreRelazioneMuro::immagine_o_segnaposto(const std::string& suffisso) {
    const std::size_t prima = mancanti.size();
    immagine(suffisso);
    if (mancanti.size() > prima) testo("[Immagine non disponibile: " + cornice.NomeFileBase + suffisso + "]");
}

void ScrittoreRelazioneMuro::immagine_programma(const std::string& nome) {
    const std::size_t prima = mancanti.size();
    immagine_file(c.PercorsoProgramma + nome, nome, kPuntiPolliceImmaginiProgramma);
    if (mancanti.size() > prima) testo("[Immagine non disponibile: " + nome + "]");
}

EsitoRelazione CreaFileRTF_SL(platform::RichTextBox& box, const ContestoRelazioneMuro& c,
                              const SeguitoRelazioneMuro& seguito) {
    if (!c.Dati || !c.Risultati) {
        ContestoRelazioneMuro vuoto = c;
        static const DatiMuro nessuno;
        static const RisultatiMuro nessun_risultato;
        vuoto.Dati = &nessuno;
        vuoto.Risultati = &nessun_risultato;
        ScrittoreRelazioneMuro w(box, vuoto);
        return relazione::interrotta(w, kNonCompletata, "mancano i dati o i risultati del muro");
    }
    ScrittoreRelazioneMuro w(box, c);
    int passo = 0;
    try {
        passo = 1;
        w.inizio();  // the box cleared: a second run starts over, counters at 0
        passo = 9;
        w.dimensione(14);
        w.testo("OPERA DI SOSTEGNO - " + maiuscole(c.Dati->TipoMuro));
        w.acapo(2);
        CapitoliRelazioneSL(w, passo);
        passo = 90;
        EsitoRelazione e = seguito ? seguito(w) : ChiusuraRelazioneSL(w);
        return e.Salvata ? e : non_salvata(w, e);
    } catch (const rt::Error& x) {
        rt::log_trapped_error(kTag, passo, x.number(), x.description());
        return relazione::interrotta(w, kNonCompletata,
                                     "errore " + std::to_string(x.number()) + " (" + std::string(x.description()) + ")");
    } catch (const std::exception& x) {
        rt::log_trapped_error(kTag, passo, 5, x.what());
        return relazione::interrotta(w, kNonCompletata, x.what());
    }
}

}  // namespace dunor
