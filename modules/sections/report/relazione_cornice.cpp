// The frame of the section report: set-up, header, title and picture, identification, the
// signature block and the saving; the line-writing steps the chapters share.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "common/report/testo_relazione.h"
#include "dunor_version.h"
#include "modules/sections/report/relazione_interno.h"
#include "runtime/paths.h"

namespace dunor::relazione_sezione {

namespace {
constexpr int kTwipsPixel = 15;
}

void Scrittore::testo(const std::string& s) { box.SetSelText(s); }
void Scrittore::acapo(int k) {
    for (int i = 0; i < k; ++i) fine_riga();
}
void Scrittore::fine_riga() {
    box.SetSelText("\r\n");
    // Each new line starts in the base format.
    box.SetSelFontName("Verdana");
    box.SetSelFontSize(10);
    box.SetSelBold(false);
    box.SetSelItalic(false);
    box.SetSelUnderline(false);
    box.SetSelColor(platform::Color(0));
    box.SetSelCharOffset(0);
}
void Scrittore::tab(double pixel) { tab_n(0, pixel); }
void Scrittore::tab_n(int i, double pixel) {
    auto& doc = box.document();
    doc.set_sel_tab_count(3);
    doc.set_sel_tab(i, static_cast<int>(std::lround(pixel * kTwipsPixel)));
}
void Scrittore::grassetto(bool v) { box.SetSelBold(v); }
void Scrittore::sottolineato(bool v) { box.SetSelUnderline(v); }
void Scrittore::corsivo(bool v) { box.SetSelItalic(v); }
void Scrittore::dimensione(double pt) { box.SetSelFontSize(pt); }
void Scrittore::centrato() { box.SetSelAlignment(platform::Alignment::Center); }
void Scrittore::sinistra() { box.SetSelAlignment(platform::Alignment::Left); }
void Scrittore::pedice(const std::string& s) { ScriviPedice(font, box, s, "", 7.0); }
void Scrittore::pedice_simbolo(const std::string& s) { ScriviPedice(font, box, s, font.Matematico, 7.0); }
void Scrittore::apice(const std::string& s) { ScriviApice(font, box, s, "", 7.0); }
void Scrittore::simbolo(const std::string& s) { ScriviSimbolo(font, box, s); }
void Scrittore::fallita() {
    ++NumNonVerificate;
    box.SetSelBold(true);
    box.SetSelColor(platform::Color(0x0000FF));  // QBColor(12), stored as BGR
}
bool Scrittore::confronto(double azione, double limite) {
    const double a = std::fabs(azione);
    const double r = limite > 0 && std::isfinite(limite) ? a / limite : a > 0 ? HUGE_VAL : 0;
    if (r > RapportoMassimo || std::isnan(r)) RapportoMassimo = std::isnan(r) ? HUGE_VAL : r;
    const bool f = azione > limite;
    if (f) fallita();
    return f;
}
void Scrittore::senza_limite() {
    RapportoMassimo = HUGE_VAL;
    fallita();
}
void Scrittore::verifica_legno(const std::string& formula_testo, std::optional<double> valore) {
    if (valore && !std::isfinite(*valore)) valore.reset();
    const bool verificata = valore && !(*valore > 1);
    // The verdicts stand at TabBase + 10, or further left where the bold "Non verificato!"
    // would not end before the right margin (670 − 20 pixels) and would break onto a new line.
    const double colonna = TabBase + 10;
    tab(std::min(colonna, 670.0 - 20 - 1.15 * LarghezzaTesto("Non verificato!") - 6));
    if (!verificata) fallita();
    ScriviFormula(*this, formula_testo);
    if (valore) {
        testo(F(*valore, "0.00"));
        // "£" in the mathematical font shows as ≤; " > " stays in the running font.
        simbolo(verificata ? " \xC2\xA3 N" : " > N");
        testo(std::string("1\t") + (verificata ? "Verificato!" : "Non verificato!"));
    } else {
        testo("n.d.\tNon verificato!");
    }
    acapo(2);
    tab(colonna);
}
std::optional<double> Rapporto(double a, double b) {
    if (!(b > 0) || !std::isfinite(a)) return std::nullopt;
    return a / b;
}
void Scrittore::unita_potenza(const char* e) {
    testo("[cm");
    apice(e);
    testo("] ");
}
void Scrittore::riga(const std::string& etichetta, const std::string& simb, const std::string& ped,
                     const std::string& unita, const std::string& valore) {
    testo(etichetta);
    if (!simb.empty()) simbolo(simb);
    if (!ped.empty()) pedice(ped);
    // A label without its own "(" (a plain name) takes no ")".
    testo((etichetta.find('(') != std::string::npos ? ")\t" : "\t") + unita + valore);
    fine_riga();
}
void Scrittore::riga_testo(const std::string& etichetta, const std::string& valore) {
    tab(TabBase - LarghezzaTesto(valore));
    testo(etichetta + "\t" + valore);
    fine_riga();
}

void ScriviRigaNonVerificata(Scrittore& w, const std::string& testo) {
    w.fallita();
    w.testo(testo);
    w.fine_riga();
}

bool Divisore(double v) { return std::isfinite(v) && v != 0; }

void MarcaNonVerificata(Scrittore& w) {
    w.box.SetSelBold(true);
    w.box.SetSelColor(platform::Color(0x0000FF));
}

void ScriviFormula(Scrittore& w, const std::string& formula) {
    std::string piano;
    auto scarica = [&] {
        if (!piano.empty()) w.testo(piano);
        piano.clear();
    };
    for (std::size_t i = 0; i < formula.size(); ++i) {
        const char c = formula[i];
        if (c == '[' || c == '{') {
            const std::size_t fine = formula.find(c == '[' ? ']' : '}', i);
            if (fine == std::string::npos) break;
            scarica();
            const std::string pezzo = formula.substr(i + 1, fine - i - 1);
            if (c == '[') w.pedice(pezzo);
            else w.apice(pezzo);
            i = fine;
        } else if (c == '~' && i + 1 < formula.size()) {
            scarica();
            w.simbolo(std::string(1, formula[++i]));
        } else {
            piano += c;
        }
    }
    scarica();
}

void Scrittore::immagine(const std::string& nome) {
    const std::string percorso = d.PercorsoLavori + "\\Img\\" + nome;
    std::string errore;
    // Inserted from the file at the caret: the user's clipboard is left alone.
    if (box.document().insert_picture_file(rt::map_path(percorso).string(), &errore)) {
        if (box.Change) box.Change();
        return;
    }
    mancanti.push_back(nome);
    testo("(immagine non disponibile)");
}

void Cornice_Inizio(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    w.NumNonVerificate = 0;
    w.RapportoMassimo = 0;
    w.TabBase = 480;
    const bool ta = w.variante == Variante::TA;
    if (w.variante == Variante::Legno) {
        w.TabBase = 550;
        // Informative: the report is written all the same.
        if (d.TipoTorsione == "NonDefinite")
            w.messaggi.push_back("Attenzione!\r\nCaratteristiche torsionali valutate con approssimazione.");
        if (d.TipoTorsione == "NO_SezioniSottili")
            w.messaggi.push_back("Attenzione!\r\nCaratteristiche torsionali valide solo per Sezioni Sottili.");
    }
    w.box.SetText("");
    w.box.SetSelFontName("Verdana");
    w.box.SetSelFontSize(10);
    w.box.SetSelBold(false);
    w.box.SetSelColor(platform::Color(0));
    w.box.SetSelIndent(30 * kTwipsPixel);
    w.box.SetSelRightIndent(20 * kTwipsPixel);
    w.tab(212);
    w.box.SetSelHangingIndent(0);
    w.grassetto(true);
    w.dimensione(8);
    std::string h;
    if (d.StampaIntest == 1) {
        h += "Committente: \t" + d.Committente + "\r\n";
        h += "Progettista: \t" + d.Intestazione + "\r\n";
    }
    h += "Codice di calcolo:\tSoftware Dunor v. " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) +
         "." + std::to_string(kVersionRevision) + " (" + kIndirizzoWeb + ")\r\n";
    h += "Posizione file:\t" + PosizioneFileRelazione(d.PercorsoLavori, d.NomeFile);
    w.testo(h);
    w.fine_riga();
    w.dimensione(9);
    std::string regola;
    for (int i = 0; i < (ta ? 84 : 81); ++i) regola += "\xC2\xAF";
    w.testo(regola);
    w.acapo(4);

    w.centrato();
    w.grassetto(true);
    w.dimensione(12);
    w.testo(d.EscludiFerri == 0 ? "VERIFICA SEZIONE IN C.A. " : "VERIFICA SEZIONE OMOGENEA ");
    w.acapo(2);
    w.immagine(d.NomeFileBase + ".bmp");
    w.acapo(1);
    w.sinistra();
    w.acapo(1);

    if (w.variante == Variante::Legno) {
        w.tab(200);
        w.testo("Normativa di riferimento: \tD.M. 17/01/2018, DT206:2018, UNI EN 1995-1-2");
        w.fine_riga();
        w.testo("Tipo di sezione: \t" + TipoSezioneLegno(d.TipoSezione));
        w.fine_riga();
        w.testo("Materiale: \t" + d.Materiale);
        w.fine_riga();
        w.testo("Condizione di verifica:\tSLU");
        w.fine_riga();
        w.acapo(2);
        return;
    }
    w.tab(192);
    if (!ta) {
        w.testo("Normativa di riferimento: \t");
        w.testo(d.Fyk == 4500 ? "D.M. 17/01/2018" : "D.M. 14/9/2005");
        w.fine_riga();
    }
    w.testo("Tipo di sezione: \t" + (ta ? Maiuscola(d.TipoSezione) : TipoSezioneSL(d.TipoSezione)));
    w.fine_riga();
    w.testo("Materiale: \t" + d.Materiale + (d.EscludiFerri == 0 ? " armato" : ""));
    w.fine_riga();
    if (d.TipoVerifica.rfind("TA", 0) == 0 || d.TipoVerifica.rfind("SL", 0) == 0) {
        w.testo(std::string("Metodo di verifica:\t") +
                (d.TipoVerifica.rfind("TA", 0) == 0 ? "Tensioni Ammissibili" : "Stati Limite"));
        w.fine_riga();
    }
    w.acapo(2);
}

void Cornice_FineVerifiche(Scrittore& w) {
    w.box.SetSelColor(platform::Color(0));
    w.box.SetSelBold(false);
    w.testo(" ");
}

void Cornice_Firma(Scrittore& w) {
    const std::string& intest = w.d.Intestazione;
    const auto trattino = intest.find('-');
    if (!intest.empty() && trattino != std::string::npos) {
        if (w.variante != Variante::SL) {
            // 10 pixels into the text: a tab stop left of the paragraph's indent (30) would send
            // the date to the next stop, at the far right, and wrap it.
            w.tab(40);
            w.testo("\t______________, " + DataRelazione(w.d.Giorno, w.d.Mese, w.d.Anno, false));
        } else {
            w.tab(0);
            w.testo("   ______________, " + DataRelazione(w.d.Giorno, w.d.Mese, w.d.Anno, true));
        }
        w.fine_riga();
        w.tab(500);
        w.testo("\tIl Tecnico");
        w.fine_riga();
        w.tab(460);
        w.testo("\t( " + intest.substr(0, trattino) + ")");
        w.fine_riga();
    }
    w.acapo(w.variante == Variante::Legno ? 3 : 1);
}

EsitoRelazioneSezione ScriviRelazione(platform::RichTextBox& box, const DatiRelazioneSezione& d, Variante v,
                                      void (*capitoli)(Scrittore&)) {
    EsitoRelazioneSezione e;
    e.FileRelazione = NomeFileRelazione(d.NomeFile, d.NomeFileBase);
    e.File = d.PercorsoLavori + "\\Doc\\" + e.FileRelazione;
    const std::filesystem::path file = rt::map_path(e.File);
    Scrittore w(box, d);
    w.variante = v;
    std::string causa;
    try {
        box.SetRightMargin(670 * kTwipsPixel);
        box.SetSavedWrapWidth(670 * kTwipsPixel);
        Cornice_Inizio(w);
        Capitolo_Geometria(w);
        Paragrafo_Materiali(w);
        Capitolo_Sollecitazioni(w);
        capitoli(w);  // the checks; they end with the signature block
        // Written beside the report and renamed over it: a failed write leaves no half file.
        std::filesystem::path tmp = file;
        tmp += ".tmp";
        std::string errore;
        if (!box.SaveFile(tmp.string(), &errore)) {
            causa = "impossibile salvare il file " + rt::shown_path(e.File);
        } else {
            std::error_code ec;
            std::filesystem::rename(tmp, file, ec);
            if (ec) {
                std::filesystem::remove(tmp, ec);
                causa = "impossibile salvare il file " + rt::shown_path(e.File);
            }
        }
    } catch (const std::exception& ex) {
        causa = ex.what();
    }
    e.NumNonVerificate = w.NumNonVerificate;
    e.RapportoMassimo = w.RapportoMassimo;
    e.ImmaginiMancanti = w.mancanti;
    e.Messaggi = w.messaggi;
    if (w.NumNonVerificate > 0) e.Messaggi.push_back("Una o più verifiche non sono soddisfatte!");
    if (!causa.empty()) {
        std::error_code ec;
        std::filesystem::remove(file, ec);  // no report of another state stays as current
        e.Messaggi.push_back("Relazione non completata: " + causa);
    } else {
        e.Salvata = true;
    }
    return e;
}

EsitoRelazioneSezione CreaFileRTF_SL(platform::RichTextBox& box, const DatiRelazioneSezione& d) {
    return ScriviRelazione(box, d, Variante::SL, Capitolo_Verifiche);
}

EsitoRelazioneSezione CreaFileRTF_TA(platform::RichTextBox& box, const DatiRelazioneSezione& d) {
    return ScriviRelazione(box, d, Variante::TA, Capitolo_VerificheTA);
}

namespace {
void Capitoli_Legno(Scrittore& w) {
    if (!w.d.LegnoCalcolato) {
        // A check that did not run leaves nothing to print: no verdict may look current.
        w.grassetto(true);
        w.sottolineato(true);
        w.testo("VERIFICHE DI RESISTENZA");
        w.acapo(2);
        ScriviRigaNonVerificata(w, "Verifiche non eseguite: la verifica della sezione in legno non \xC3\xA8 stata completata.");
        w.acapo(2);
        Cornice_FineVerifiche(w);
        w.acapo(3);
        Cornice_Firma(w);
        return;
    }
    Capitolo_ResistenzaLegno(w);
    Capitolo_StabilitaLegno(w);
    CreaRTF_DeformabilitaIncendio(w);  // ends with the signature block
}
}  // namespace

EsitoRelazioneSezione CreaFileRTF_Legno(platform::RichTextBox& box, const DatiRelazioneSezione& d) {
    return ScriviRelazione(box, d, Variante::Legno, Capitoli_Legno);
}

}  // namespace dunor::relazione_sezione
