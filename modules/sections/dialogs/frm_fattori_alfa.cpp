#include "modules/sections/dialogs/frm_fattori_alfa.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/steel/fattori_alfa.h"
#include "modules/sections/dialogs/frm_sez_tipo.h"
#include "platform/draw/surface.h"
#include "runtime/format.h"

namespace dunor::sez {

namespace {

constexpr platform::Color kNero = 0x000000;
constexpr platform::Color kGrigio = 14737632;  // the greyed mid-span box
constexpr const char* kSimboloTitolo = "αm";

}  // namespace

std::vector<platform::Image> ImmaginiDiagrammiAlfa() {
    // Each diagram over a beam from x 4 to 60, its axis at y 20 (moments drawn downwards
    // positive): the end moments and the span moment at the middle.
    struct Forma {
        double sx, dx, campata;
        bool uniforme, lineare;
    } forme[5] = {
        {12, -6, 0, false, true},   // linear
        {-14, -14, 6, false, false},  // concentrated load, end moments governing
        {-4, -4, 14, false, false},   // concentrated load, span moment governing
        {-14, -14, 6, true, false},   // uniform load, end moments governing
        {0, 0, 14, true, false},      // uniform load, span moment governing
    };
    std::vector<platform::Image> v;
    for (const Forma& f : forme) {
        platform::Surface s(64, 40);
        s.set_back_color(0xFFFFFF);
        s.scale(0, 0, 64, 40);
        const double x0 = 4, x1 = 60, y0 = 20;
        s.line(x0, y0, x1, y0, kNero);
        s.line(x0, y0 - 3, x0, y0 + 3, kNero);
        s.line(x1, y0 - 3, x1, y0 + 3, kNero);
        const platform::Color blu = platform::qb_color(1);
        auto m = [&](double x) {
            const double u = (x - x0) / (x1 - x0);
            if (f.lineare) return f.sx + (f.dx - f.sx) * u;
            const double base = f.sx + (f.dx - f.sx) * u;
            // The span moment over the ends' line: a triangle or a parabola through it.
            const double gobba = f.uniforme ? 4 * u * (1 - u) : 1 - std::abs(2 * u - 1);
            return base + (f.campata - (f.sx + f.dx) / 2) * gobba;
        };
        double xp = x0, yp = y0 + m(x0);
        s.line(x0, y0, xp, yp, blu);
        for (int i = 1; i <= 28; ++i) {
            const double x = x0 + (x1 - x0) * i / 28.0, y = y0 + m(x);
            s.line(xp, yp, x, y, blu);
            xp = x, yp = y;
        }
        s.line(xp, yp, x1, y0, blu);
        v.push_back(s.render());
    }
    return v;
}

FrmFattoriAlfa::FrmFattoriAlfa() : Form("frmFattoriAlfa") {
    SetCaption("Instabilità flesso-torsionale");
    Move(0, 0, 7200, 4300);
    set_client_size_twips(7080, 3800);
    lbTitolo.SetCaption("Coefficienti correttivi del momento flettente per l'instabilità (                        )");
    lbTitolo.set_geometry_twips(120, 120, 6840, 255);
    // A face the drawing surfaces and the desktop measure alike (the system face is drawn in
    // another face on the desktop), so the gap between the brackets lies where it is measured.
    lbTitolo.set_font({"Arial", 8.25});
    PosizionaTitolo();
    lbDiagramma.SetCaption("Diagramma mom. flettente");
    lbDiagramma.set_geometry_twips(120, 560, 2600, 255);
    lbAsseY.SetCaption("Asse forte (y)");
    lbAsseY.set_geometry_twips(120, 900, 1700, 255);
    lbAsseZ.SetCaption("Asse debole (z)");
    lbAsseZ.set_geometry_twips(3660, 900, 1700, 255);
    cmbFattoriAlfa_y.set_geometry_twips(120, 1200, 1700, 700);
    cmbFattoriAlfa_z.set_geometry_twips(3660, 1200, 1700, 700);
    cmbFattoriAlfa_y.set_images(ImmaginiDiagrammiAlfa());
    cmbFattoriAlfa_z.set_images(ImmaginiDiagrammiAlfa());
    platform::TextBox* caselle[6] = {&txtMsx_Alfa_y, &txtMdx_Alfa_y, &txtMmez_Alfa_y,
                                     &txtMsx_Alfa_z, &txtMdx_Alfa_z, &txtMmez_Alfa_z};
    const char* nomi[3] = {"M sx ", "M dx ", "M mez "};
    for (int i = 0; i < 6; ++i) {
        const double x = i < 3 ? 120 : 3660, y = 2100 + 400 * (i % 3);
        auto& l = lbMomento.add(i, *this);
        l.SetCaption(nomi[i % 3]);
        l.set_geometry_twips(x, y + 40, 800, 255);
        caselle[i]->set_geometry_twips(x + 850, y, 1000, 300);
        caselle[i]->SetText("0");
        auto& u = lbUnita.add(i, *this);
        u.SetCaption("[Kg·m]");
        u.set_geometry_twips(x + 1920, y + 40, 900, 255);
    }
    cmdOK.SetCaption("OK");
    cmdOK.set_geometry_twips(2200, 3350, 1200, 380);
    cmdAnnulla.SetCaption("Annulla");
    cmdAnnulla.set_geometry_twips(3700, 3350, 1200, 380);

    double* variabili[6] = {&MsxY, &MdxY, &MmezY, &MsxZ, &MdxZ, &MmezZ};
    for (int i = 0; i < 6; ++i) {
        platform::TextBox* t = caselle[i];
        double* v = variabili[i];
        // An empty box, a lone minus sign or comma counts 0.
        t->Change = [this, t, v] {
            *v = NumeroVirgola(t->Text());
            ValutaFattoriAlfa();
        };
        t->GotFocus = [t] {
            t->SetSelStart(0);
            t->SetSelLength(static_cast<int>(t->Text().size()));
        };
        t->KeyPress = [t](int& k) { FiltroVirgola(t->Text(), k, true); };
    }
    cmbFattoriAlfa_y.Click = [this] { Combo_Click(true); };
    cmbFattoriAlfa_z.Click = [this] { Combo_Click(false); };
    cmdOK.Click = [this] { Hide(); };
    cmdAnnulla.Click = [this] {
        if (my_) my_->SetCaption(AlfaMyPrec), mz_->SetCaption(AlfaMzPrec), mlt_->SetCaption(AlfaMLTPrec);
        Hide();
    };
    QueryUnload = [this](int& cancel, int) {
        cancel = 1;
        cmdAnnulla.Click();
    };
}

// The symbol's picture in the middle of the gap between the title's brackets, on the title's
// line and in its font, as wide as the symbol and a margin: it covers only spaces, whatever
// slack the face the title is drawn with leaves on either side of the gap.
void FrmFattoriAlfa::PosizionaTitolo() {
    const std::string& t = lbTitolo.Caption();
    const std::size_t aperta = t.rfind('('), chiusa = t.rfind(')');
    picTitolo.set_font(lbTitolo.font());
    picTitolo.SetBackColor(platform::vbButtonFace);
    platform::Surface misura(1, 1);
    misura.set_font(lbTitolo.font());
    misura.set_scale_mode(platform::ScaleMode::Twips);
    const double da = lbTitolo.left_twips() + misura.text_width(t.substr(0, aperta + 1));
    const double a = lbTitolo.left_twips() + misura.text_width(t.substr(0, chiusa));
    const double larghezza = std::min(misura.text_width(kSimboloTitolo) + 120, a - da);
    picTitolo.set_geometry_twips((da + a - larghezza) / 2, lbTitolo.top_twips(), larghezza, lbTitolo.height_twips());
}

void FrmFattoriAlfa::Collega(platform::Label& my, platform::Label& mz, platform::Label& mlt) {
    my_ = &my;
    mz_ = &mz;
    mlt_ = &mlt;
}

void FrmFattoriAlfa::Apri() {
    if (my_) {
        AlfaMyPrec = my_->Caption();
        AlfaMzPrec = mz_->Caption();
        AlfaMLTPrec = mlt_->Caption();
    }
    if (!caricato_) AttivaCombo();
    Show(platform::vbModal);
}

void FrmFattoriAlfa::AttivaCombo() {
    caricato_ = true;
    picTitolo.set_auto_redraw(true);
    picTitolo.cls();
    picTitolo.set_scale_mode(platform::ScaleMode::Twips);
    picTitolo.set_current_x((picTitolo.scale_width() - picTitolo.text_width(kSimboloTitolo)) / 2);
    picTitolo.set_current_y(0);
    picTitolo.print(kSimboloTitolo);
    for (platform::ImageCombo* c : {&cmbFattoriAlfa_y, &cmbFattoriAlfa_z}) {
        for (int i = 1; i <= 5; ++i) c->add_item("", "", i);
    }
    cmbFattoriAlfa_y.SetSelectedItem(1);
    Combo_Click(true);
    cmbFattoriAlfa_z.SetSelectedItem(1);
    Combo_Click(false);
}

void FrmFattoriAlfa::Combo_Click(bool asse_y) {
    platform::ImageCombo& c = asse_y ? cmbFattoriAlfa_y : cmbFattoriAlfa_z;
    platform::TextBox& mez = asse_y ? txtMmez_Alfa_y : txtMmez_Alfa_z;
    const int tipo = c.SelectedItem() >= 1 ? c.SelectedItem() : 1;
    (asse_y ? TipoDiagrammaY : TipoDiagrammaZ) = tipo;
    mez.SetEnabled(tipo != 1);
    mez.SetBackColor(tipo == 1 ? kGrigio : platform::vbWindowBackground);
    if (Visible() && cmdOK.Enabled()) {
        try {
            cmdOK.SetFocus();
        } catch (const platform::UiError&) {
        }
    }
    ValutaFattoriAlfa();
}

void FrmFattoriAlfa::ValutaFattoriAlfa() {
    const acciaio::FattoreAlfa y = acciaio::FattoreAlfaM(TipoDiagrammaY, MsxY, MdxY, MmezY);
    const acciaio::FattoreAlfa z = acciaio::FattoreAlfaM(TipoDiagrammaZ, MsxZ, MdxZ, MmezZ);
    if (TipoDiagrammaY == 1) MmezY = y.Mmez;
    if (TipoDiagrammaZ == 1) MmezZ = z.Mmez;
    if (!my_) return;
    // The lateral-torsional factor is the strong axis' one.
    my_->SetCaption(rt::format_number(y.AlfaM, "0.000"));
    mz_->SetCaption(rt::format_number(z.AlfaM, "0.000"));
    mlt_->SetCaption(rt::format_number(y.AlfaM, "0.000"));
}

}  // namespace dunor::sez
