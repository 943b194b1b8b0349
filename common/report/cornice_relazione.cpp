// The frame every calculation report shares: names, lines, checks, pictures, signature and save.
#include "common/report/cornice_relazione.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include "common/report/pagina_relazione.h"
#include "common/report/stato_relazione.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "dunor_version.h"
#include "platform/draw/report_picture.h"
#include "platform/drawing_png.h"
#include "platform/image.h"
#include "platform/ui/services.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "runtime/trap.h"

namespace dunor {

std::string NomeFileRelazione(const std::string& NomeFile) {
    const auto punto = NomeFile.rfind('.');
    if (punto == std::string::npos) return NomeFile + ".rtf";
    return NomeFile.substr(0, punto + 1) + "rtf";
}

std::string NomeFileRelazione(const std::string& NomeFile, const std::string& NomeFileBase) {
    return NomeFile == kSenzaNome ? NomeFileBase + ".rtf" : NomeFileRelazione(NomeFile);
}

std::string DataItaliana(int giorno, int mese, int anno) {
    static constexpr const char* kMesi[12] = {"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                                              "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};
    const std::string g = giorno < 10 ? "0" + std::to_string(giorno) : std::to_string(giorno);
    return g + " " + kMesi[(mese - 1) % 12] + " " + std::to_string(anno);
}

CorniceRelazione CorniceImpostazioni(int modulo) {
    CorniceRelazione c;
    c.Font = FontImpostazioni();
    c.SistemaUniMis = Unita.SistemaUniMis;
    c.UMForza = Unita.UMForza;
    c.PercorsoLavori = Percorsi.PercorsoLavori;
    c.NomeFile = Percorsi.NomeFile;
    c.NomeFileBase = Percorsi.NomeFileBase;
    c.StampaIntest = Relazione.StampaIntest;
    c.Committente = Relazione.Committente;
    c.Intestazione = Relazione.Intestazione;
    c.MargineRelazione = Relazione.MargineRelazione;
    if (modulo >= 0 && static_cast<std::size_t>(modulo) < Modulo.TitoloModulo.size())
        c.TitoloModulo = Modulo.TitoloModulo[static_cast<std::size_t>(modulo)];
    return c;
}

void MostraEsitoRelazione(const EsitoRelazione& e, const std::string& titolo) {
    for (const std::string& m : e.Messaggi) platform::MsgBox(m, platform::vbOKOnly + platform::vbExclamation, titolo);
}

int SpaziAllineamento(int base, int modulo, int lunghezza) { return base - ((lunghezza + modulo - 1) % modulo); }

namespace relazione {

void RigaRighello(platform::PictureBox& p) {
    // One dark grey line down the ruler's edge next to the box.
    p.cls();
    const double x = p.scale_left() + p.scale_width() - p.scale_x(1, platform::ScaleMode::Pixels, platform::ScaleMode::User);
    p.line(x, p.scale_top(), x, p.scale_top() + p.scale_height(), platform::Color(0x808080));
}

ScrittoreRelazione::ScrittoreRelazione(platform::RichTextBox& box, const CorniceRelazione& c, const char* tag)
    : box(box), cornice(c), tag(tag) {}

void ScrittoreRelazione::testo(const std::string& s) { box.SetSelText(s); }
void ScrittoreRelazione::acapo(int k) {
    for (int i = 0; i < k; ++i) box.SetSelText("\r\n");
}
void ScrittoreRelazione::tab(int pixel) {
    box.document().set_sel_tab_count(1);
    box.document().set_sel_tab(0, static_cast<int>(std::lround(pixel * 567.0 / 40)));
}
void ScrittoreRelazione::grassetto(bool v) {
    box.SetSelBold(v);
    grassetto_ = v;
}
void ScrittoreRelazione::corsivo(bool v) { box.SetSelItalic(v); }
void ScrittoreRelazione::dimensione(double pt) { box.SetSelFontSize(pt); }
void ScrittoreRelazione::centrato() { box.SetSelAlignment(platform::Alignment::Center); }
void ScrittoreRelazione::sinistra() { box.SetSelAlignment(platform::Alignment::Left); }
void ScrittoreRelazione::pedice(const std::string& s) { ScriviPedice(font(), box, s, "", 7.0); }
void ScrittoreRelazione::simbolo(const std::string& s) { ScriviSimbolo(font(), box, s); }

int ScrittoreRelazione::TS() const { return cornice.SistemaUniMis == "SI" ? -63 : -53; }
int ScrittoreRelazione::TM() const { return cornice.SistemaUniMis == "SI" ? -47 : -37; }
int ScrittoreRelazione::TV() const { return cornice.SistemaUniMis == "SI" ? -31 : -21; }
std::string ScrittoreRelazione::Ucm2() const { return cornice.UMForza + "/cm\xC2\xB2] "; }
std::string ScrittoreRelazione::Um() const { return cornice.UMForza + "\xC2\xB7m] "; }
std::string ScrittoreRelazione::U() const { return cornice.UMForza + "] "; }

std::string ScrittoreRelazione::W(double v) { return rt::format_number(v, v == std::trunc(v) ? "0" : "0.0"); }
std::string ScrittoreRelazione::W2(double v) { return rt::format_number(v, v == std::trunc(v) ? "0" : "0.0#"); }
std::string ScrittoreRelazione::F(double v, const char* p) { return rt::format_number(v, p); }
// Fifteen significant digits read a typed value back whole, and drop the last-place noise of a
// unit change (100 · 4.505 m is 450.5 cm).
std::string ScrittoreRelazione::D(double v) { return rt::number_text(v); }

void ScrittoreRelazione::verifica(bool fallisce, bool conta) {
    segno = " < ";
    if (!fallisce) return;
    if (conta) ++fallimenti;
    segno = " > ";
    marcato_ = true;
    grassetto_prima_ = grassetto_;
    box.SetSelBold(true);
    box.SetSelColor(platform::Color(0x0000FF));
}

void ScrittoreRelazione::fine_riga() {
    if (marcato_) {
        // Only the failing line is marked: the text after it goes on in black, in its own weight.
        box.SetSelColor(platform::Color(0));
        box.SetSelBold(grassetto_prima_);
        marcato_ = false;
    }
}

void ScrittoreRelazione::passo(int n, const std::function<void()>& f) {
    rt::run_trapped(tag, [&](int& cl) {
        cl = n;
        f();
    });
    fine_riga();
}

void ScrittoreRelazione::immagine(const std::string& suffisso) {
    const std::string nome = cornice.NomeFileBase + suffisso;
    immagine_file(cornice.PercorsoLavori + "\\Img\\" + nome, nome);
}

void ScrittoreRelazione::immagine_file(const std::string& percorso, const std::string& nome, int punti_per_pollice) {
    std::string errore;
    const std::string file = rt::map_path(percorso).string();
    // A view's picture that the view has just saved there is taken as it was painted, its PNG
    // encoded once (drawing_png.h); any other is read from the file (the user's clipboard is left
    // alone).
    std::optional<platform::SavedReportPicture> vista;
    if (punti_per_pollice <= 0) vista = platform::saved_report_picture(file);
    platform::Image img;
    if (vista) {
        img = std::move(vista->image);
    } else if (!img.load_file(file, &errore) || img.empty()) {
        mancanti.push_back(nome);
        percorsi_mancanti_[nome] = percorso;
        return;
    }
    // A view as wide as half a large screen is wider than the page: drawn no wider than the
    // report's lines as its view lays the box out (whatever the box measures now) nor than the
    // text of an A4 page with margins of 2 cm, its proportions kept, so that it stays inside the
    // printed text like the tables.
    const double riga =
        std::min(15 * report_layout(0, 0).RTBox.Width - cornice.MargineRelazione, 11906.0 - 2 * 1134);
    // At the resolution given or its file states: a report's picture painted finer than the
    // screen prints at the view's size, with all of its dots.
    const int dpi = punti_per_pollice > 0 ? punti_per_pollice
                    : vista               ? vista->dots_per_inch
                                          : platform::bmp_dots_per_inch(file);
    const double twips = 1440.0 / dpi;
    double w = twips * img.width(), h = twips * img.height();
    if (riga > 0 && w > riga) h *= riga / w, w = riga;
    const int tw = static_cast<int>(std::lround(w)), th = std::max(1, static_cast<int>(std::lround(h)));
    // A view's picture read from its file goes in as the drawing it is, its PNG made for lines.
    if (!vista && punti_per_pollice <= 0 && dpi > 96) platform::drawing_png(std::make_shared<const platform::Image>(img));
    box.document().insert_picture(std::move(img), tw, th);
    if (box.Change) box.Change();
}

void ScrittoreRelazione::figura(const std::string& suffisso) {
    centrato();
    acapo(1);
    immagine(suffisso);
    acapo(1);
    sinistra();
}

void ScrittoreRelazione::inizio() {
    const CorniceRelazione& c = cornice;
    box.SetText("");
    tab(164);
    box.SetSelIndent(0);
    // The lines wrap MargineRelazione inside the box's right edge: the box's own margin, which
    // the saved document does not carry (the page has its margins).
    box.SetRightMargin(box.width_twips() - c.MargineRelazione);
    // The saved report is an A4 page with the margins the report is printed with: without one a
    // word processor takes its own paper (Letter) and margins.
    constexpr int kLarghezzaA4 = 11906;  // twips
    box.SetSavedWrapWidth(kLarghezzaA4 - 2 * std::clamp(c.MargineRelazione, 0, kLarghezzaA4 / 4));
    if (c.Righello) RigaRighello(*c.Righello);
    box.SetSelFontName("Verdana");
    box.SetSelFontSize(9.75);
    grassetto(true);
    dimensione(8);
    passo(4, [&] {
        std::string h;
        if (c.StampaIntest == 1) {
            h += "Committente: \t" + c.Committente + "\r\n";
            h += "Progettista: \t" + c.Intestazione + "\r\n";
        }
        h += "Codice di calcolo:\tSoftware Dunor v. " + std::to_string(kVersionMajor) + "." +
             std::to_string(kVersionMinor) + "." + std::to_string(kVersionRevision) + "\r\n";
        h += "Posizione file:\t" + PosizioneFileRelazione(c.PercorsoLavori, c.NomeFile) + "\r\n";
        testo(h);
    });
    passo(5, [&] {
        dimensione(9);
        std::string riga;
        for (int i = 0; i < 84; ++i) riga += "\xC2\xAF";
        testo(riga);
        acapo(4);
    });
    passo(6, [&] {
        centrato();
        grassetto(true);
        dimensione(14);
        testo("RELAZIONE DI CALCOLO");
        acapo(3);
    });
}

EsitoRelazione ScrittoreRelazione::chiusura() {
    const CorniceRelazione& c = cornice;
    passo(90, [&] {
        const std::string& intest = c.Intestazione;
        const auto trattino = intest.find('-');
        if (!intest.empty() && trattino != std::string::npos) {
            const platform::DateTime oggi = platform::now();
            tab(10);
            testo("\t______________, " + DataItaliana(oggi.day, oggi.month, oggi.year) + "\r\n");
            tab(500);
            testo("\tIl Tecnico\r\n");
            tab(460);
            testo("\t( " + intest.substr(0, trattino) + ")\r\n");
        }
        acapo(3);
    });
    return salvataggio();
}

EsitoRelazione ScrittoreRelazione::salvataggio() {
    const CorniceRelazione& c = cornice;
    // A report with a step missing must not pass for the whole one.
    if (guasti_.failed()) return interrotta(*this, kRelazioneNonCompletata, rt::failure_text(guasti_.failure()));
    EsitoRelazione e;
    e.Font = font();
    e.Fallimenti = fallimenti;
    e.ImmaginiMancanti = mancanti;
    const std::string nome = NomeFileRelazione(c.NomeFile, c.NomeFileBase);
    e.File = c.PercorsoLavori + "\\Doc\\" + nome;
    std::string errore;
    e.Salvata = box.SaveFile(rt::map_path(e.File).string(), &errore);
    // Only a saved report becomes the current one: the report view must not show an older file
    // as this run's report.
    if (e.Salvata) {
        e.FileRelazione = nome;
    } else {
        e.Messaggi.push_back("Impossibile salvare la relazione di calcolo nel file:" + std::string("\r\n") +
                             rt::shown_path(e.File) + "\r\n\r\nVerificare che la cartella Doc esista e sia scrivibile.");
    }
    if (!mancanti.empty()) {
        std::string m = "Immagini non trovate, non inserite nella relazione:";
        for (const auto& n : mancanti) {
            const auto p = percorsi_mancanti_.find(n);
            m += "\r\n" + rt::shown_path(p != percorsi_mancanti_.end() ? p->second : c.PercorsoLavori + "\\Img\\" + n);
        }
        e.Messaggi.push_back(m);
    }
    if (fallimenti > 0) e.Messaggi.push_back("Una o più verifiche non sono soddisfatte!");
    return e;
}

EsitoRelazione interrotta(const ScrittoreRelazione& w, const std::string& messaggio, const std::string& causa) {
    const CorniceRelazione& c = w.cornice;
    EsitoRelazione e;
    e.Font = c.Font;
    e.Fallimenti = w.fallimenti;
    e.ImmaginiMancanti = w.mancanti;
    e.File = c.PercorsoLavori + "\\Doc\\" + NomeFileRelazione(c.NomeFile, c.NomeFileBase);
    std::error_code ec;
    std::filesystem::remove(rt::map_path(e.File), ec);
    e.Messaggi.push_back(messaggio + causa);
    return e;
}

}  // namespace relazione
}  // namespace dunor
