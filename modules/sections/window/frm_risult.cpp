#include "modules/sections/window/frm_risult.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "common/report/pagina_relazione.h"
#include "common/risultati_modulo.h"
#include "common/servizi_principale.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/sections/report/risultati_formato.h"
#include "platform/ui/services.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/trap.h"

namespace dunor::sez {

namespace {

constexpr double kAltezzaBarra = 420;  // twips
constexpr const char* kTitolo = "Risultati Sezione";
constexpr int kTastoTab = 9;

// The 22 buttons: key and tooltip; an empty key is a separator.
struct Tasto {
    const char* chiave;
    const char* suggerimento;
};
constexpr Tasto kTasti[22] = {
    {"New", "Nuovo"},        {"Open", "Apri"},      {"Save", "Salva"},        {"", ""},
    {"Print", "Stampa"},     {"", ""},              {"Cut", "Taglia"},        {"Copy", "Copia"},
    {"Paste", "Incolla"},    {"", ""},              {"Bold", "Bold"},         {"Italic", "Italic"},
    {"Underline", "Sottolineato"}, {"", ""},        {"Left", "Allinea a sinistra"},
    {"Center", "Allinea al centro"}, {"Right", "Allinea a destra"}, {"", ""},
    {"Font", "Font"},        {"Colore", "Colore testo"}, {"Apice", "Apice"}, {"Pedice", "Pedice"},
};

platform::Menu* menu_principale(const char* nome) {
    platform::MdiForm* p = Modulo.FinestraPrincipale;
    return p ? dynamic_cast<platform::Menu*>(p->find(nome)) : nullptr;
}

}  // namespace

FrmRisult::FrmRisult(platform::MdiForm& principale) : Form(principale, "frmRisult") {
    SetCaption(kTitolo);
    Move(0, 0, 11600, 8400);
    picBarra.SetAlign(platform::vbAlignTop);
    picBarra.set_geometry_twips(0, 0, 11600, kAltezzaBarra);
    Toolbar1.set_geometry_twips(30, 15, 7900, kAltezzaBarra - 30);
    for (const Tasto& t : kTasti) {
        if (*t.chiave == 0) {
            Toolbar1.add_button("", "", platform::tbrSeparator);
            continue;
        }
        auto& b = Toolbar1.add_button(t.chiave);
        b.SetToolTipText(t.suggerimento);
    }
    txtFontN.set_geometry_twips(8000, 60, 2000, 300);
    txtFontN.SetToolTipText("Font");
    txtFontS.set_geometry_twips(10050, 60, 600, 300);
    txtFontS.SetToolTipText("Dimensione");
    cmdChiudi.set_geometry_twips(10750, 30, 420, 360);
    cmdChiudi.SetToolTipText("Chiudi");
    RTBox.set_geometry_twips(0, kAltezzaBarra, 11400, 7500);

    Load = [this] { rt::run_trapped("19-FR.L ", [&](int&) { Form_Load(); }); };
    Resize = [this] { rt::run_trapped("19-FR.R ", [&](int&) { Form_Resize(); }); };
    cmdChiudi.Click = [this] { Hide(); };
    Toolbar1.ButtonClick = [this](platform::ToolbarButton& b) {
        const std::string k = b.Key();
        rt::run_trapped("19-FR.TB ", [&](int&) { Toolbar1_ButtonClick(k); });
    };
    RTBox.KeyDown = [this](int& k, int s) { RTBox_KeyDown(k, s); };
    RTBox.MouseUp = [this](int b, int s, float x, float y) {
        rt::run_trapped("19-FR.MU ", [&](int&) { RTBox_MouseUp(b, s, x, y); });
    };
    RTBox.SelChange = [this] { AggiornaBarra(); };
}

void FrmRisult::Form_Load() {
    SetScaleHeight(600);
    Form_Resize();
}

void FrmRisult::Form_Resize() {
    const double w = client_width_twips(), h = client_height_twips();
    if (w <= 0 || h <= kAltezzaBarra) return;
    picBarra.set_geometry_twips(0, 0, w, kAltezzaBarra);
    RTBox.set_geometry_twips(0, kAltezzaBarra, w, h - kAltezzaBarra);
}

void FrmRisult::messaggio(const std::string& testo) { platform::MsgBox(testo, platform::vbExclamation, Caption()); }

platform::CommonDialog* FrmRisult::dialogo() {
    platform::MdiForm* p = Modulo.FinestraPrincipale;
    return p ? dynamic_cast<platform::CommonDialog*>(p->find("CommonDialog1")) : nullptr;
}

bool FrmRisult::Carica() {
    const std::string m = relazione_sezione::ApriFileRelazione(RTBox, File);
    if (!m.empty()) {
        messaggio(m);
        return false;
    }
    // The report just read is shown as current until SegnaSeSuperata says otherwise.
    RTBox.SetBackColor(platform::vbWhite);
    SetCaption(kTitolo);
    RTBox.SetSelStart(0);
    AggiornaBarra();
    return true;
}

void FrmRisult::Mostra() {
    if (!Carica()) return;
    Show(platform::vbModeless);
    if (SegnaSeSuperata()) messaggio(kRisultatiSuperati);
}

bool FrmRisult::SegnaSeSuperata() {
    if (!Superata || !Superata() || RTBox.Text().empty()) return false;
    TingiRelazioneSuperata(RTBox, *this);
    return true;
}

void FrmRisult::Svuota() { RTBox.SetText(""); }

void FrmRisult::RiduciFont() { relazione_sezione::RiduciFont(RTBox); }

void FrmRisult::Toolbar1_ButtonClick(const std::string& k) {
    if ((k == "Open" || k == "Save") && File.empty()) {
        // No report of the current state: nothing to open or to save over.
        messaggio("File non trovato.");
        return;
    }
    if (k == "New") {
        RTBox.SetText("");
    } else if (k == "Open") {
        // A file that cannot be read leaves the box as it was, and says so.
        const std::string m = relazione_sezione::ApriFileRelazione(RTBox, File);
        if (!m.empty()) messaggio(m);
    } else if (k == "Save") {
        const std::string m = relazione_sezione::SalvaFileRelazione(RTBox, File);
        if (!m.empty()) messaggio(m);
    } else if (k == "Print") {
        Stampa();
    } else if (k == "Cut" || k == "Copy") {
        if (RTBox.SelLength() == 0) return;
        if (!platform::Clipboard::SetRichText(RTBox.SelRTF())) {
            messaggio("Gli appunti sono occupati da un altro programma: riprovare.");
            return;
        }
        if (k == "Cut") RTBox.SetSelText("");
    } else if (k == "Paste") {
        if (const auto rtf = platform::Clipboard::GetRichText()) RTBox.SetSelRTF(*rtf);
    } else if (k == "Bold" || k == "Italic" || k == "Underline") {
        Attributo(k);
    } else if (k == "Left") {
        RTBox.SetSelAlignment(platform::Alignment::Left);
    } else if (k == "Center") {
        RTBox.SetSelAlignment(platform::Alignment::Center);
    } else if (k == "Right") {
        RTBox.SetSelAlignment(platform::Alignment::Right);
    } else if (k == "Font") {
        Carattere();
    } else if (k == "Colore") {
        Colore();
    } else if (k == "Apice") {
        relazione_sezione::Apice(RTBox);
    } else if (k == "Pedice") {
        relazione_sezione::Pedice(RTBox);
    }
    AggiornaBarra();
}

void FrmRisult::Attributo(const std::string& k) {
    std::optional<bool> v = k == "Bold" ? RTBox.SelBold() : k == "Italic" ? RTBox.SelItalic() : RTBox.SelUnderline();
    if (!v) return;  // a mixed selection is left as it is
    const bool nuovo = !*v;
    if (k == "Bold") RTBox.SetSelBold(nuovo);
    else if (k == "Italic") RTBox.SetSelItalic(nuovo);
    else RTBox.SetSelUnderline(nuovo);
    Toolbar1.Buttons(k).SetValue(nuovo ? platform::tbrPressed : platform::tbrUnpressed);
}

void FrmRisult::Stampa() {
    platform::CommonDialog* cd = dialogo();
    ServiziPrincipale* s = Principale();
    if (!cd || !s) return;
    // A signed printout must be the current one.
    if (Superata && Superata()) {
        SegnaSeSuperata();
        messaggio(kRisultatiSuperati);
        return;
    }
    const bool selezione = RTBox.SelLength() > 0;
    std::string documento = File.substr(File.find_last_of('\\') + 1);
    if (const auto punto = documento.rfind('.'); punto != std::string::npos) documento.erase(punto);
    documento = NomeStampa(documento, kStampaRelazione);
    cd->SetCancelError(true);
    cd->SetFlags(platform::cdlPDReturnDC | platform::cdlPDNoPageNums | (selezione ? platform::cdlPDSelection : 0));
    cd->SetPrintFileName(FileStampaProposto(documento));
    try {
        cd->ShowPrinter();
    } catch (const platform::DialogCancelled&) {
        return;
    }
    const bool solo_selezione = selezione && (cd->Flags() & platform::cdlPDSelection) != 0;
    try {
        const std::unique_ptr<platform::Printer> stampante = s->StampanteRelazione(documento);
        StampaCasellaRelazione(RTBox, *stampante, solo_selezione);
    } catch (const std::exception&) {
        messaggio("La relazione non \xC3\xA8 stata stampata: la stampante non \xC3\xA8 disponibile.");
    }
}

void FrmRisult::Carattere() {
    platform::CommonDialog* cd = dialogo();
    if (!cd) return;
    cd->SetCancelError(true);
    cd->SetFlags(platform::cdlCFBoth);
    // The selection's font; empty, 0 and not set where the selection mixes several.
    cd->SetFontName(RTBox.SelFontName().value_or(""));
    cd->SetFontSize(static_cast<float>(RTBox.SelFontSize().value_or(0)));
    cd->SetFontBold(RTBox.SelBold().value_or(false));
    cd->SetFontItalic(RTBox.SelItalic().value_or(false));
    cd->SetFontUnderline(RTBox.SelUnderline().value_or(false));
    try {
        cd->ShowFont();
    } catch (const platform::DialogCancelled&) {
        return;
    }
    RTBox.SetSelFontName(cd->FontName());
    RTBox.SetSelFontSize(cd->FontSize());
    RTBox.SetSelBold(cd->FontBold());
    RTBox.SetSelItalic(cd->FontItalic());
    RTBox.SetSelUnderline(cd->FontUnderline());
    txtFontN.SetText(cd->FontName());
    txtFontS.SetText(rt::number_text(cd->FontSize()));
}

void FrmRisult::Colore() {
    platform::CommonDialog* cd = dialogo();
    if (!cd) return;
    cd->SetCancelError(true);
    if (const auto c = RTBox.SelColor()) cd->SetColorValue(platform::Color(*c));
    try {
        cd->ShowColor();
    } catch (const platform::DialogCancelled&) {
        return;
    }
    RTBox.SetSelColor(cd->ColorValue());
}

void FrmRisult::AggiornaBarra() {
    const auto nome = RTBox.SelFontName();
    const auto dimensione = RTBox.SelFontSize();
    txtFontN.SetText(nome.value_or(""));
    txtFontS.SetText(dimensione ? rt::number_text(*dimensione) : std::string());
    auto premi = [&](const char* k, bool v) {
        Toolbar1.Buttons(k).SetValue(v ? platform::tbrPressed : platform::tbrUnpressed);
    };
    premi("Bold", RTBox.SelBold().value_or(false));
    premi("Italic", RTBox.SelItalic().value_or(false));
    premi("Underline", RTBox.SelUnderline().value_or(false));
    const auto a = RTBox.SelAlignment();
    premi("Left", a && *a == platform::Alignment::Left);
    premi("Center", a && *a == platform::Alignment::Center);
    premi("Right", a && *a == platform::Alignment::Right);
    const int o = RTBox.SelCharOffset().value_or(0);
    premi("Apice", o > 0);
    premi("Pedice", o < 0);
}

void FrmRisult::RTBox_KeyDown(int& KeyCode, int /*Shift*/) {
    // Tab writes a tab into the report; the focus stays in the box.
    if (KeyCode != kTastoTab) return;
    RTBox.SetSelText("\t");
    KeyCode = 0;
}

void FrmRisult::RTBox_MouseUp(int Button, int /*Shift*/, float /*X*/, float /*Y*/) {
    if (Button != platform::vbRightButton) return;
    if (RTBox.SelText().empty() && !platform::Clipboard::GetFormat(platform::vbCFRTF)) return;
    if (platform::Menu* m = menu_principale("PopUpText")) PopupMenu(*m);
}

}  // namespace dunor::sez
