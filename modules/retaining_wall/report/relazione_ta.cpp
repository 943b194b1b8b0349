// The wall's allowable-stress report: the writer's lines, the set-up, header, title,
// introduction and picture, the order of the chapters and the one failure path.
#include "modules/retaining_wall/report/relazione_ta.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "common/util/vettori.h"
#include "dunor_version.h"
#include "modules/retaining_wall/report/computo_materiali.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

constexpr const char* kNonCompletata = "Relazione non completata: ";
constexpr const char* kTagTA = "12-CFRTA ";

std::string rifila(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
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

// The symbol list of the introduction: the symbol's pieces (with the sizes of its Greek
// letter) and its description.
struct Simbolo {
    const char* pezzi;
    double dimensione;  // of the Greek letter, 0 none given
    const char* descrizione;
};
constexpr Simbolo kSimboli[] = {
    {"L_{x}", 0, "Lunghezza di un tratto del profilo del terreno misurata orizzontalmente"},
    {"~D_{h}", 11, "Dislivello di un tratto del profilo del terreno"},
    {"~e", 12, "Inclinazione di un tratto del profilo del terreno"},
    {"q", 0, "Sovraccarico di un tratto del profilo del terreno"},
    {"H", 0, "Altezza dello strato di terreno"},
    {"E", 0, "Modulo elastico dello strato di terreno"},
    {"~g_{t}", 12, "Peso specifico dello strato di terreno"},
    {"~g_{sat}", 12, "Peso specifico saturo dello strato di terreno"},
    {"~f", 12, "Angolo di attrito interno dello strato di terreno"},
    {"c", 0, "Coesione dello strato di terreno"},
    {"~d", 12, "Angolo di attrito terra-muro dello strato di terreno"},
    {"C_{A}", 0, "Adesione terreno-muro"},
    {"S", 0, "Spinta agente sulla parete"},
    {"~a", 12, "Inclinazione della spinta sull'orizzontale"},
    {"h_{S}", 0, "Altezza di applicazione della spinta"},
    {"S_{h}", 0, "Componente orizzontale della spinta"},
    {"S_{v}", 0, "Componente verticale della spinta"},
    {"F_{i}", 0, "Forza d'inerzia dovuta alle masse in condizioni sismiche"},
    {"h_{Fi}", 0, "Altezza di applicazione della Forza d'inerzia"},
};

}  // namespace

int SpaziCella(int a, int b, int c, const std::string& valore) {
    int n = 0;
    for (unsigned char ch : valore) n += (ch & 0xC0) != 0x80;
    return a - ((b + n) % c);
}

std::string InteroOppure(double v, const char* formato) {
    return rt::format_number(v, v == std::trunc(v) ? "0" : formato);
}

std::string NumeroSemplice(double v) {
    if (v == std::trunc(v)) return rt::format_number(v, "0");
    return rt::format_number(v, "0.##########");
}

int SezioneParamentoTA(int N, int terzi) { return static_cast<int>(ArrotondaEccesso(terzi * N / 3.0)); }

std::string CoeffSchiacciamentoTA(double SigmaCAmm, double TensioneMax) {
    // A section without compression cannot crush: there is no factor to give.
    if (!(TensioneMax > 0)) return "---";
    return rt::format_number(0.7 * SigmaCAmm / TensioneMax, "0.0");
}

ScrittoreRelazioneMuroTA::ScrittoreRelazioneMuroTA(platform::RichTextBox& box, const ContestoRelazioneMuro& c)
    : ScrittoreRelazioneMuro(box, c), Stabilita(c.Pendio), SI(c.SistemaUniMis == "SI"),
      DivisoreForze(SI ? 100.0 : 1.0), FormatoForza(SI ? "0.00" : "0") {
    UMForza = rifila(c.UMForza.empty() ? (SI ? "[daN" : "[kg") : c.UMForza);
    UMForzaMuro = SI ? "[kN" : "[kg";
}

std::string ScrittoreRelazioneMuroTA::forza(double v) const {
    return rt::format_number(v / DivisoreForze, FormatoForza);
}

void ScrittoreRelazioneMuroTA::tab_cm(double st, double si) { tabs_cm({SI ? si : st}); }

void ScrittoreRelazioneMuroTA::simbolo_dim(const std::string& lettera, double pt) {
    ScriviSimbolo(font(), box, lettera, pt > 0 ? std::optional<double>(pt) : std::nullopt);
}

void ScrittoreRelazioneMuroTA::etichetta(const std::string& p) {
    std::string t;
    const auto scrivi = [&] {
        if (!t.empty()) testo(t);
        t.clear();
    };
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (p[i] == '_' && i + 1 < p.size() && p[i + 1] == '{') {
            const auto fine = p.find('}', i + 2);
            scrivi();
            pedice(p.substr(i + 2, fine - i - 2));
            i = fine;
        } else if (p[i] == '~' && i + 1 < p.size()) {
            scrivi();
            simbolo(std::string(1, p[i + 1]));
            ++i;
        } else {
            t += p[i];
        }
    }
    scrivi();
}

void ScrittoreRelazioneMuroTA::riga(const RigaValoreMuro& r) {
    if (r.TabST > 0) tab_cm(r.TabST, r.TabSI > 0 ? r.TabSI : r.TabST);
    if (r.Verifica) verifica(r.Fallisce);
    etichetta(r.Etichetta);
    testo("\t" + r.UnitaMisura + r.Valore);
    if (r.Verifica) {
        const std::string& s = r.Fallisce ? r.SegnoKo : r.SegnoOk;
        if (!s.empty()) testo(s);
        etichetta(r.Limite);
    }
    acapo(r.ACapo);
    fine_riga();
}

void ScrittoreRelazioneMuroTA::titolo_capitolo(const std::string& t) {
    ++NumCapitolo;
    box.SetSelFontName("Arial");
    dimensione(11);
    box.SetSelUnderline(true);
    grassetto(true);
    testo(t);
    acapo(2);
}

void ScrittoreRelazioneMuroTA::titolo_tabella(const std::string& p) {
    box.SetSelFontName("Verdana");
    corsivo(true);
    centrato();
    ++NumTabella;
    testo("Tab. " + std::to_string(NumTabella) + " - ");
    etichetta(p);
    acapo(1);
    sinistra();
}

void IntroduzioneTA(ScrittoreRelazioneMuroTA& w) {
    const CorniceRelazione& c = w.cornice;
    platform::RichTextBox& box = w.box;
    box.SetText("");
    // One tab stop at 3.6 cm; the lines wrap MargineRelazione inside the box's right edge.
    w.tabs_cm({3.6});
    box.SetSelIndent(0);
    box.SetRightMargin(box.width_twips() - c.MargineRelazione);
    box.SetSelRightIndent(0);
    // The saved report is an A4 page with the margins it is printed with.
    constexpr int kLarghezzaA4 = 11906;  // twips
    box.SetSavedWrapWidth(kLarghezzaA4 - 2 * std::clamp(c.MargineRelazione, 0, kLarghezzaA4 / 4));
    if (c.Righello) relazione::RigaRighello(*c.Righello);
    box.SetSelColor(platform::Color(0));
    box.SetSelFontName("Verdana");
    w.dimensione(10);
    w.grassetto(false);
    w.grassetto(true);
    // Lines that wrap go on at the tab stop.
    box.SetSelHangingIndent(static_cast<int>(std::lround(3.6 * 567)));
    w.dimensione(8);
    std::string h;
    if (c.StampaIntest == 1) {
        h += "Committente: \t" + c.Committente + "\r\n";
        h += "Progettista: \t" + c.Intestazione + "\r\n";
    }
    h += "Codice di calcolo:\tSoftware Dunor v. " + std::to_string(kVersionMajor) + "." +
         std::to_string(kVersionMinor) + "." + std::to_string(kVersionRevision) + " (" + kIndirizzoProgramma +
         ")\r\n";
    h += "Posizione file:\t" + PosizioneFileRelazione(c.PercorsoLavori, c.NomeFile) + "\r\n";
    box.SetSelHangingIndent(0);
    w.testo(h);

    w.dimensione(9);
    std::string regola;
    for (int i = 0; i < 84; ++i) regola += "\xC2\xAF";
    w.testo(regola);
    w.acapo(4);
    box.SetSelFontName("Arial");
    w.dimensione(14);
    w.centrato();
    w.testo("RELAZIONE DI CALCOLO");
    w.acapo(3);
    w.dimensione(12);
    w.testo(maiuscole(w.d.TipoMuro));
    w.acapo(2);
    w.sinistra();

    w.grassetto(true);
    w.acapo(1);
    w.grassetto(false);
    w.grassetto(true);
    w.testo("Normativa di riferimento");
    w.acapo(2);
    w.testo("Elaborazioni eseguite secondo le norme italiane (D.M. 16/01/1996) con il metodo delle Tensioni "
            "Ammissibili.");
    w.acapo(2);
    w.testo("Schema statico:");
    w.acapo(2);
    w.testo("Viene considerato un muro di lunghezza infinita (L>>B) e pertanto per i calcoli e le verifiche si "
            "pu\xC3\xB2 fare riferimento ad un tratto di lunghezza unitaria.");
    w.acapo(2);
    w.tabs_cm({2, 3});
    w.testo("Convenzione sui segni dei momenti");
    w.acapo(1);
    if (!EMuroGravita(w.d)) {
        w.testo("Momento mensole a monte e a valle: positivo (+) --> fibre tese inferiori");
        w.acapo(1);
    }
    w.testo("Momento mensola verticale: positivo (+) --> fibre tese a monte");
    w.acapo(2);
    w.tabs_cm({4, 3});
    w.testo("Simboli adoperati nelle tabelle");
    w.acapo(1);
    for (const Simbolo& s : kSimboli) {
        const std::string p = s.pezzi;
        if (p == "~f") w.corsivo(true);  // from φ on, the symbols in italics
        if (p[0] == '~') {
            w.simbolo_dim(p.substr(1, 1), s.dimensione);
            w.etichetta(p.substr(2));
        } else {
            w.etichetta(p);
        }
        w.testo(std::string("\t") + s.descrizione);
        w.acapo(1);
    }
    // The wall's picture, centred on a line of its own.
    w.centrato();
    w.acapo(1);
    w.immagine_o_segnaposto("_Muro.bmp");
    w.acapo(1);
    w.sinistra();
    box.SetSelFontName("Arial");
    w.acapo(1);
}

EsitoRelazione CreaFileRTF_TA(platform::RichTextBox& box, const ContestoRelazioneMuro& c,
                              const SeguitoRelazioneMuroTA& seguito) {
    if (!c.Dati || !c.Risultati) {
        ContestoRelazioneMuro vuoto = c;
        static const DatiMuro nessuno;
        static const RisultatiMuro nessun_risultato;
        vuoto.Dati = &nessuno;
        vuoto.Risultati = &nessun_risultato;
        ScrittoreRelazioneMuroTA w(box, vuoto);
        return relazione::interrotta(w, kNonCompletata, "mancano i dati o i risultati del muro");
    }
    ScrittoreRelazioneMuroTA w(box, c);
    int passo = 0;
    try {
        passo = 1;
        IntroduzioneTA(w);
        passo = 2;
        CapitoloDatiTA(w);
        passo = 3;
        CapitoloSollecitazioniTA(w);
        passo = 4;
        CapitoloVerificheTA(w);
        passo = 5;
        static const FerriTabelleMuro nessun_ferro;
        EsitoRelazione e = seguito ? seguito(w) : ComputoMateriali(w, c.Ferri ? *c.Ferri : nessun_ferro);
        if (!e.Salvata) {
            for (const auto& x : e.Messaggi)
                if (x.rfind(kNonCompletata, 0) == 0) return e;  // already said
            // The earlier report must not stay as this wall's.
            EsitoRelazione r = relazione::interrotta(w, kNonCompletata, "impossibile salvare il file " +
                                                                           rt::shown_path(e.File));
            std::vector<std::string> m;
            for (const auto& x : e.Messaggi)
                if (x.rfind("Impossibile salvare", 0) != 0) m.push_back(x);
            m.push_back(r.Messaggi.back());
            r.Messaggi = m;
            return r;
        }
        return e;
    } catch (const rt::Error& x) {
        rt::log_trapped_error(kTagTA, passo, x.number(), x.description());
        return relazione::interrotta(w, kNonCompletata,
                                     "errore " + std::to_string(x.number()) + " (" + std::string(x.description()) + ")");
    } catch (const std::exception& x) {
        rt::log_trapped_error(kTagTA, passo, 5, x.what());
        return relazione::interrotta(w, kNonCompletata, x.what());
    }
}

}  // namespace dunor
