#include "dialogs/frm_ferri_staf.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "common/stato.h"
#include "common/stato_dialogo_ferri.h"
#include "runtime/numbers.h"

namespace dunor {

using namespace platform;

namespace {

constexpr const char* kTitolo = "Armatura Staffe";
const char* const kNomiBlocchi[4] = {"Blocco", "Blocco Sinistro", "Blocco Centrale", "Blocco Destro"};

double rad(double gradi) { return gradi * std::numbers::pi / 180; }

std::optional<int> voce_bracci(int bracci) {
    if (bracci == 2 || bracci == 4) return bracci / 2 - 1;
    return std::nullopt;
}

// The exchange values of block i (0 single, 1 left, 2 central, 3 right).
struct ValoriBlocco {
    int* presente;
    double *origine, *ampiezza, *diametro, *passo;
    int* bracci;
};

ValoriBlocco valori(StatoDialogoFerri& x, int i) {
    switch (i) {
        case 1:
            return {&x.FeDlg_BloccoSin, &x.FeDlg_OrBlocSin, &x.FeDlg_LblocSin, &x.FeDlg_FiBlocSin, &x.FeDlg_PasBlocSin,
                    &x.FeDlg_BracBlocSin};
        case 2:
            return {&x.FeDlg_BloccoCentr, &x.FeDlg_OrBlocCentr, &x.FeDlg_LblocCentr, &x.FeDlg_FiBlocCentr,
                    &x.FeDlg_PasBlocCentr, &x.FeDlg_BracBlocCentr};
        case 3:
            return {&x.FeDlg_BloccoDes, &x.FeDlg_OrBlocDes, &x.FeDlg_LblocDes, &x.FeDlg_FiBlocDes, &x.FeDlg_PasBlocDes,
                    &x.FeDlg_BracBlocDes};
        default:
            return {&x.FeDlg_BloccoUnico, &x.FeDlg_OrBloc, &x.FeDlg_Lbloc, &x.FeDlg_FiBloc, &x.FeDlg_PasBloc,
                    &x.FeDlg_BracBloc};
    }
}

}  // namespace

// ---- the closure sketch -------------------------------------------------------------------------

void VistaStaffa(Surface& s, int chiusura) {
    const double SW = 500;
    const double SH = s.width_pixels() > 0 ? SW * s.height_pixels() / s.width_pixels() : SW;
    s.scale(0, 0, SW, SH);
    s.set_font({"Arial", 8.25});
    s.cls();
    if (chiusura != 135 && chiusura != 180 && chiusura != 90) return;
    // Drawing coordinates with y upwards: (x, y) is plotted at (x, -y).
    const double X0 = 180, Y0 = 20 - SH;
    const Color blu = qb_color(9), grigio = qb_color(8);
    auto linea = [&](double x1, double y1, double x2, double y2) { s.line(x1, -y1, x2, -y2, blu); };
    s.set_draw_width(3);
    if (chiusura != 90) {
        linea(X0, Y0, X0 + 140, Y0);
        linea(X0 + 140, Y0, X0 + 140, Y0 + 220);
        linea(X0 + 140, Y0 + 220, X0 + 7, Y0 + 220);
        linea(X0, Y0 + 213, X0, Y0);
    }
    double q1x = 0, q1y = 0, q2x = 0, q2y = 0;  // the dimension segment
    if (chiusura == 135) {
        const double cx = X0 + 7, cy = Y0 + 213;
        s.arc(cx, -cy, 7, rad(45), rad(225), blu);
        const double ax = cx + 7 * std::cos(rad(45)), ay = cy + 7 * std::sin(rad(45));
        const double bx = cx + 7 * std::cos(rad(225)), by = cy + 7 * std::sin(rad(225));
        const double l = 30 * std::cos(rad(45));
        linea(ax, ay, ax + l, ay - l);
        linea(bx, by, bx + l, by - l);
        q1x = bx - 40;
        q1y = by - 40;
        q2x = bx + l - 40;
        q2y = by - l - 40;
    } else if (chiusura == 180) {
        s.arc(X0 + 7, -(Y0 + 213), 7, 0, rad(270), blu);
        linea(X0 + 14, Y0 + 213, X0 + 14, Y0 + 183);
        linea(X0 + 7, Y0 + 206, X0 + 37, Y0 + 206);
        q1x = q2x = X0 - 40;
        q1y = Y0 + 220;
        q2y = Y0 + 183;
    } else {
        linea(X0, Y0, X0 + 140, Y0);
        linea(X0 + 140, Y0, X0 + 140, Y0 + 220);
        linea(X0, Y0, X0, Y0 + 220);
        linea(X0 - 20, Y0 + 190, X0 - 20, Y0 + 240);
        linea(X0 + 120, Y0 + 240, X0 - 20, Y0 + 240);
        linea(X0 + 120, Y0 + 240, X0 + 120, Y0 + 190);
        q1x = q2x = X0 - 60;
        q1y = Y0 + 240;
        q2y = Y0 + 190;
    }
    s.set_draw_width(1);
    s.line(q1x, -q1y, q2x, -q2y, grigio);
    s.set_fill_style(FillStyle::Solid);
    s.set_fill_color(grigio);
    s.circle(q1x, -q1y, 2, grigio);
    s.circle(q2x, -q2y, 2, grigio);
    s.set_fill_style(FillStyle::Transparent);
    const double mx = (q1x + q2x) / 2, my = (q1y + q2y) / 2;
    s.set_fore_color(0x000000);
    s.set_font({"Arial", 12, true});
    const double wla = s.text_width("La");
    s.set_current_x(mx - 20 - wla / 2);
    s.set_current_y(-(my + 15));
    s.print("L");
    s.set_font({"Arial", 7});
    s.set_current_x(mx - 20);
    s.set_current_y(-(my + 2));
    s.print("A");
}

// ---- the window ---------------------------------------------------------------------------------

FrmFerriStaf& frmFerriStaf() {
    static std::unique_ptr<FrmFerriStaf> dialogo;
    static const bool registrato = registra_azzeramento([] {
        if (dialogo && dialogo->loaded()) platform::Unload(*dialogo);
        dialogo.reset();
    });
    (void)registrato;
    if (!dialogo) {
        dialogo = std::make_unique<FrmFerriStaf>();
        dialogo->Move((Screen::Width() - dialogo->Width()) / 2, (Screen::Height() - dialogo->Height()) / 2);
    }
    return *dialogo;
}

FrmFerriStaf::ControlliBlocco FrmFerriStaf::blocco(int i) {
    switch (i) {
        case 1: return {&txt_OrBlocSin, &txt_LblocSin, &cmbFiBlocSin, &txt_PasBlocSin, &cmbBracBlocSin};
        case 2: return {&txt_OrBlocCentr, &txt_LblocCentr, &cmbFiBlocCentr, &txt_PasBlocCentr, &cmbBracBlocCentr};
        case 3: return {&txt_OrBlocDes, &txt_LblocDes, &cmbFiBlocDes, &txt_PasBlocDes, &cmbBracBlocDes};
        default: return {&txt_OrBloc, &txt_Lbloc, &cmbFiBloc, &txt_PasBloc, &cmbBracBloc};
    }
}

FrmFerriStaf::FrmFerriStaf() : Form("frmFerriStaf") {
    SetCaption(kTitolo);
    Move(0, 0, 6900, 5700);
    set_client_size_twips(6780, 5220);
    tabCoord.Move(120, 120, 6540, 4380);
    tabCoord.SetTabCaption(0, "Blocchi");
    tabCoord.SetTabCaption(1, "Staffa");
    tabCoord.SetTabCaption(2, "Quotatura");

    const char* righe[] = {"Origine", "Ampiezza", "\u00D8", "Passo", "Bracci"};
    // The single block.
    Frm1Bloc.Move(240, 480, 6060, 3720);
    lblTitolo1.SetCaption("Definizione Blocco");
    lblTitolo1.Move(240, 240, 3000, 255);
    Label* r1[] = {&lblRiga1_0, &lblRiga1_1, &lblRiga1_2, &lblRiga1_3, &lblRiga1_4};
    const ControlliBlocco b0 = blocco(0);
    Control* c1[] = {b0.origine, b0.ampiezza, b0.diametro, b0.passo, b0.bracci};
    for (int i = 0; i < 5; ++i) {
        r1[i]->SetCaption(righe[i]);
        r1[i]->Move(360, 720 + i * 480, 1200, 255);
        c1[i]->Move(1680, 680 + i * 480, 1080, 315);
    }
    // Three blocks side by side.
    Frm3Bloc.Move(240, 480, 6060, 3720);
    Label* col[] = {&lblColonna_0, &lblColonna_1, &lblColonna_2};
    const char* titoli[] = {"Blocco Sinistro", "Blocco Centrale", "Blocco Destro"};
    Label* r3[] = {&lblRiga3_0, &lblRiga3_1, &lblRiga3_2, &lblRiga3_3, &lblRiga3_4};
    for (int i = 0; i < 5; ++i) {
        r3[i]->SetCaption(righe[i]);
        r3[i]->Move(120, 720 + i * 480, 1000, 255);
    }
    for (int j = 0; j < 3; ++j) {
        const double x = 1200 + j * 1600;
        col[j]->SetCaption(titoli[j]);
        col[j]->Move(x, 300, 1500, 255);
        const ControlliBlocco b = blocco(j + 1);
        Control* c[] = {b.origine, b.ampiezza, b.diametro, b.passo, b.bracci};
        for (int i = 0; i < 5; ++i) c[i]->Move(x, 680 + i * 480, 1200, 315);
    }
    for (int i = 0; i < 4; ++i) {
        const ControlliBlocco b = blocco(i);
        b.diametro->SetStyle(vbComboDropdownList);
        b.bracci->SetStyle(vbComboDropdownList);
    }

    PicStaffa.Move(240, 480, 2880, 2160);
    PicStaffa.set_auto_redraw(true);
    PicStaffa.SetBackColor(0xFFFFFF);
    optStaf_135.SetCaption("Chiusura a 45°");
    optStaf_uncino.SetCaption("Chiusura a uncino");
    optStaf_cappello.SetCaption("Chiusura a cappello");
    OptionButton* opt[] = {&optStaf_135, &optStaf_uncino, &optStaf_cappello};
    for (int i = 0; i < 3; ++i) opt[i]->Move(3360, 600 + i * 420, 2800, 315);
    lblAncoraggio.SetCaption("Ancoraggio");
    lblAncoraggio.Move(3360, 2100, 1500, 255);
    lblL.SetCaption("L");
    lblL.Move(3360, 2520, 240, 255);
    txt_LancStaf.Move(3660, 2480, 900, 315);
    lblCmLanc.SetCaption("cm");
    lblCmLanc.Move(4620, 2520, 360, 255);

    chkPos.SetCaption("Mostra la scritta Pos.x");
    chkNumFe.SetCaption("Mostra numero staffe e diametro del blocco");
    chkLtot.SetCaption("Mostra lunghezza staffa");
    chkQuote.SetCaption("Mostra quotature parziali staffa");
    CheckBox* chk[] = {&chkPos, &chkNumFe, &chkLtot, &chkQuote};
    for (int i = 0; i < 4; ++i) chk[i]->Move(360, 540 + i * 360, 4800, 285);
    righeStili.Disponi({.y = 2160, .larghezza_font = 2000,
                        .x_scegli_font = 3960, .x_colore = 4560, .x_scegli_colore = 5400, .nome_fi = "Staffe"});
    cmdOK.SetCaption("OK");
    cmdOK.Move(4020, 4680, 1215, 375);
    cmdAnnulla.SetCaption("Annulla");
    cmdAnnulla.SetCancel(true);
    cmdAnnulla.Move(5400, 4680, 1215, 375);

    Activate = [this] {
        chiuso_con_ok_ = false;
        RiempiCombo();
        AggiornaCampi();
        tabCoord.SetTab(0);
    };
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdAnnulla.Click = [this] {
        chiuso_con_ok_ = false;
        Hide();
    };
    // The close box cancels and keeps the dialog loaded; an unload by code (the program or
    // the window ending) goes through.
    QueryUnload = [this](int& Cancel, int UnloadMode) {
        if (UnloadMode != vbFormControlMenu) return;
        Cancel = 1;
        chiuso_con_ok_ = false;
        Hide();
    };
    for (OptionButton* o : opt) o->Click = [this] { VistaStaffa(); };
    righeStili.Collega([this](Famiglia f) { ScegliFontFamiglia(f); },
                       [this](Famiglia f) { ScegliColoreFamiglia(f); });
}

void FrmFerriStaf::RiempiCombo() {
    for (int i = 0; i < 4; ++i) {
        const ControlliBlocco b = blocco(i);
        b.bracci->Clear();
        b.bracci->AddItem("2");
        b.bracci->AddItem("4");
        RiempiDiametri(*b.diametro);
        const bool presente = *valori(DialogoFerri, i).presente != 0;
        for (Control* c : std::initializer_list<Control*>{b.origine, b.ampiezza, b.diametro, b.passo, b.bracci})
            c->SetEnabled(presente);
    }
}

void FrmFerriStaf::AggiornaCampi() {
    StatoDialogoFerri& x = DialogoFerri;
    for (int i = 0; i < 4; ++i) {
        const ControlliBlocco b = blocco(i);
        b.origine->SetText("");
        b.ampiezza->SetText("");
        b.passo->SetText("");
        b.diametro->SetListIndex(-1);
        b.bracci->SetListIndex(-1);
    }
    chkPos.SetValue(x.FeDlg_MostraPos ? vbChecked : vbUnchecked);
    chkNumFe.SetValue(x.FeDlg_MostraNumFe ? vbChecked : vbUnchecked);
    chkLtot.SetValue(x.FeDlg_MostraLtot ? vbChecked : vbUnchecked);
    chkQuote.SetValue(x.FeDlg_MostraQuote ? vbChecked : vbUnchecked);
    txt_LancStaf.SetText(rt::number_text(x.FeDlg_LancStaf));
    if (x.FeDlg_ChiusuraStaffa == 135) optStaf_135.SetValue(true);
    if (x.FeDlg_ChiusuraStaffa == 180) optStaf_uncino.SetValue(true);
    if (x.FeDlg_ChiusuraStaffa == 90) optStaf_cappello.SetValue(true);
    VistaStaffa();
    for (int i = 0; i < 4; ++i) {
        const ValoriBlocco v = valori(x, i);
        if (*v.presente != 1) continue;
        const ControlliBlocco b = blocco(i);
        b.origine->SetText(rt::number_text(*v.origine));
        b.ampiezza->SetText(rt::number_text(*v.ampiezza));
        b.passo->SetText(rt::number_text(*v.passo));
        b.diametro->SetListIndex(VoceDiametro(*v.diametro).value_or(-1));
        b.bracci->SetListIndex(voce_bracci(*v.bracci).value_or(-1));
    }
    const Famiglia fam[] = {Famiglia::Pos, Famiglia::Fi, Famiglia::Quo, Famiglia::Staf};
    for (int i = 0; i < 4; ++i) stili_[i] = LeggiStile(x, fam[i]);
    MostraStili();
}

void FrmFerriStaf::VistaStaffa() {
    int c = 0;
    if (optStaf_135.Value()) c = 135;
    if (optStaf_uncino.Value()) c = 180;
    if (optStaf_cappello.Value()) c = 90;
    // Cleared through the box, so that its view knows the drawing is new (a sketch of as many
    // primitives as the last one would look unchanged to it).
    PicStaffa.cls();
    dunor::VistaStaffa(PicStaffa, c);
}

const StileEtichetta& FrmFerriStaf::stile(Famiglia f) const { return stili_[static_cast<int>(f)]; }

void FrmFerriStaf::MostraStili() {
    righeStili.Mostra(stili_[0], stili_[1], stili_[2]);
}

void FrmFerriStaf::ScegliFontFamiglia(Famiglia f) {
    StileEtichetta& s = stili_[static_cast<int>(f)];
    StileEtichetta scelto = s;
    if (!ScegliFont(CommonDialog1, s, scelto)) return;
    s = scelto;
    // The block's own label is written like its count label.
    if (f == Famiglia::Fi) {
        StileEtichetta& staf = stili_[static_cast<int>(Famiglia::Staf)];
        const double colore = staf.colore;
        staf = scelto;
        staf.colore = colore;
    }
    MostraStili();
}

void FrmFerriStaf::ScegliColoreFamiglia(Famiglia f) {
    StileEtichetta& s = stili_[static_cast<int>(f)];
    const auto c = ScegliColore(CommonDialog1, ColoreControllo(s.colore));
    if (!c) return;
    s.colore = *c;
    if (f == Famiglia::Fi) stili_[static_cast<int>(Famiglia::Staf)].colore = *c;
    MostraStili();
}

void FrmFerriStaf::cmdOK_Click() {
    StatoDialogoFerri& x = DialogoFerri;
    // Every present block is checked before anything is written: a block at an origin that is no
    // number, or of no extent or no spacing, would reach the drawing and the stirrup count.
    struct Letto {
        double origine, ampiezza, passo;
    };
    Letto letti[4]{};
    for (int i = 0; i < 4; ++i) {
        const ValoriBlocco v = valori(x, i);
        if (*v.presente != 1) continue;
        const ControlliBlocco b = blocco(i);
        const auto o = NumeroDigitato(b.origine->Text());
        const auto l = NumeroDigitato(b.ampiezza->Text());
        const auto p = NumeroDigitato(b.passo->Text());
        std::string errore;
        if (!o) errore = "l'origine deve essere un numero.";
        else if (!l || *l <= 0) errore = "l'ampiezza deve essere un numero maggiore di zero.";
        else if (!p || *p <= 0) errore = "il passo deve essere un numero maggiore di zero.";
        if (!errore.empty()) {
            MsgBox(std::string(kNomiBlocchi[i]) + ": " + errore, vbExclamation, kTitolo);
            tabCoord.SetTab(0);
            return;
        }
        letti[i] = {*o, *l, *p};
    }
    const auto lanc = NumeroDigitato(txt_LancStaf.Text());
    if (!lanc) {
        MsgBox("L'ancoraggio della staffa deve essere un numero.", vbExclamation, kTitolo);
        tabCoord.SetTab(1);
        return;
    }
    const Famiglia fam[] = {Famiglia::Pos, Famiglia::Fi, Famiglia::Quo, Famiglia::Staf};
    for (int i = 0; i < 4; ++i) ScriviStile(x, fam[i], stili_[i]);
    x.FeDlg_MostraPos = chkPos.Value() == vbChecked;
    x.FeDlg_MostraNumFe = chkNumFe.Value() == vbChecked;
    x.FeDlg_MostraLtot = chkLtot.Value() == vbChecked;
    x.FeDlg_MostraQuote = chkQuote.Value() == vbChecked;
    x.FeDlg_LancStaf = *lanc;
    if (optStaf_135.Value()) x.FeDlg_ChiusuraStaffa = 135;
    if (optStaf_uncino.Value()) x.FeDlg_ChiusuraStaffa = 180;
    if (optStaf_cappello.Value()) x.FeDlg_ChiusuraStaffa = 90;
    for (int i = 0; i < 4; ++i) {
        const ValoriBlocco v = valori(x, i);
        if (*v.presente != 1) continue;
        const ControlliBlocco b = blocco(i);
        *v.origine = letti[i].origine;
        *v.ampiezza = letti[i].ampiezza;
        *v.passo = letti[i].passo;
        // A list with no item chosen (a diameter it does not offer) keeps the block's own value.
        if (b.diametro->ListIndex() >= 0) *v.diametro = rt::to_number(b.diametro->Text(), '.');
        if (b.bracci->ListIndex() >= 0) *v.bracci = static_cast<int>(rt::to_number(b.bracci->Text(), '.'));
    }
    chiuso_con_ok_ = true;
    Hide();
}

}  // namespace dunor
