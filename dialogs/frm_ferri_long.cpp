#include "dialogs/frm_ferri_long.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "common/bars/quote.h"
#include "common/bars/tabelle_ferri.h"
#include "common/finestra_calcolo.h"
#include "common/griglia.h"
#include "common/materials/stato_materiali.h"
#include "common/report/stato_relazione.h"
#include "common/stato_dialogo_ferri.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor {

using namespace platform;

namespace {

constexpr Color kCellaCorrente = 0xFFC0C0;  // red 192, green 192, blue 255
constexpr const char* kTitolo = "Ferro Longitudinale";

constexpr int kColL = 1, kColDx = 2, kColDy = 3, kColAngolo = 4;

double bearing(double x1, double y1, double x2, double y2) { return AngoloSegmento(x1, y1, x2, y2).value_or(0.0); }

double rad(double gradi) { return gradi * std::numbers::pi / 180; }

std::string f3(double v) { return rt::format_number(v, "0.000"); }
std::string f6(double v) { return rt::format_number(v, "0.000000"); }
// An anchorage or an end leg as lengths are shown: whole, or with one decimal (a leg along an
// inclined flight is a length times its cosine).
std::string lunghezza(double v) {
    double r = rt::round_decimal(v, 1);
    if (r == 0) r = 0;
    return rt::format_number(r, r == std::floor(r) ? "0" : "0.0");
}

// The count an entry of the number list stands for: the whole number before "+".
std::optional<int> conta_voce(const std::string& voce) {
    const std::string n = voce.substr(0, voce.find('+'));
    auto v = rt::try_number(n, '.');
    if (!v || *v < 1 || *v != std::floor(*v)) return std::nullopt;
    return static_cast<int>(*v);
}

bool muro_attivo() { return Modulo.FormModulo && Modulo.FormModulo->Name() == "Muro"; }

// A number from a box or a cell of the calling window.
std::optional<double> numero_controllo(const Form& w, const char* nome, int indice) {
    auto* t = dynamic_cast<TextBox*>(w.find(nome, indice));
    if (!t) return std::nullopt;
    return NumeroDigitato(t->Text());
}

std::optional<double> numero_cella(const Grid* g, int r, int c) {
    if (!g || r < 0 || r >= g->Rows() || c < 0 || c >= g->Cols()) return std::nullopt;
    return NumeroDigitato(g->TextMatrix(r, c));
}

}  // namespace

FrmFerriLong& frmFerriLong() {
    static std::unique_ptr<FrmFerriLong> dialogo;
    static const bool registrato = registra_azzeramento([] {
        if (dialogo && dialogo->loaded()) platform::Unload(*dialogo);
        dialogo.reset();
    });
    (void)registrato;
    if (!dialogo) {
        dialogo = std::make_unique<FrmFerriLong>();
        // Centred on the screen when it is made.
        dialogo->Move((Screen::Width() - dialogo->Width()) / 2, (Screen::Height() - dialogo->Height()) / 2);
    }
    return *dialogo;
}

FrmFerriLong::FrmFerriLong() : Form("frmFerriLong") {
    SetCaption(kTitolo);
    Move(0, 0, 9180, 8160);
    set_client_size_twips(9060, 7680);

    LabelPos.SetCaption("Posizione");
    LabelPos.Move(120, 120, 8700, 285);
    Label2.SetCaption("Numero di ferri");
    Label2.Move(120, 540, 1380, 255);
    cmbNumFer.SetStyle(vbComboDropdownList);
    cmbNumFer.Move(1500, 500, 900, 315);
    LB_simb.SetCaption("\u00D8");
    LB_simb.Move(2580, 540, 240, 255);
    cmbFi.SetStyle(vbComboDropdownList);
    cmbFi.Move(2820, 500, 720, 315);
    Label3.SetCaption("L principale");
    Label3.Move(3720, 540, 1000, 255);
    cmbLprinc.SetStyle(vbComboDropdownList);
    cmbLprinc.Move(4740, 500, 2520, 315);
    cmbRifLprinc.SetStyle(vbComboDropdownList);
    cmbRifLprinc.Move(7380, 500, 1440, 315);

    Label1.SetCaption("Lunghezza di Ancoraggio");
    Label1.Move(120, 960, 2400, 255);
    chkLcm.SetCaption("in centimetri");
    chkLcm.Move(2640, 930, 1560, 285);
    chkLnfi.SetCaption("in numero di diametri");
    chkLnfi.Move(4320, 930, 2400, 285);
    Label6.SetCaption("Sinistra");
    Label6.Move(120, 1350, 900, 255);
    txt_LancSin.Move(1020, 1310, 780, 315);
    cmbLungNFiSin.SetStyle(vbComboDropdownList);
    cmbLungNFiSin.Move(1860, 1310, 780, 315);
    Label7.SetCaption("Destra");
    Label7.Move(3000, 1350, 900, 255);
    txt_LancDes.Move(3900, 1310, 780, 315);
    cmbLungNFiDes.SetStyle(vbComboDropdownList);
    cmbLungNFiDes.Move(4740, 1310, 780, 315);
    cmdOK.SetCaption("OK");
    cmdOK.Move(6240, 7200, 1215, 375);
    cmdAnnulla.SetCaption("Annulla");
    cmdAnnulla.SetCancel(true);
    cmdAnnulla.Move(7620, 7200, 1215, 375);

    tabCoord.Move(120, 1800, 8820, 5280);
    tabCoord.SetTabCaption(0, "Estremità");
    tabCoord.SetTabCaption(1, "Geometria");
    tabCoord.SetTabCaption(2, "Quotatura");

    // "Estremità": the left end on the left, the right end on the right, the legend below.
    Label_S.SetCaption("Sinistra");
    Label_S.Move(360, 480, 1500, 255);
    cmbEstremSin.Move(360, 780, 1500, 360);
    Image1_0.Move(2040, 720, 720, 480);
    Label_D.SetCaption("Destra");
    Label_D.Move(4800, 480, 1500, 255);
    cmbEstremDes.Move(4800, 780, 1500, 360);
    Image1_5.Move(6480, 720, 720, 480);
    Label* delta[] = {&lblDelta_0, &lblDelta_1, &lblDelta_2, &lblDelta_3};
    TextBox* box[] = {&txt_deltXsin, &txt_deltYsin, &txt_deltXdes, &txt_deltYdes};
    Label* cm[] = {&lblCm_0, &lblCm_1, &lblCm_2, &lblCm_3};
    for (int i = 0; i < 4; ++i) {
        const double x = i < 2 ? 360 : 4800, y = 1380 + (i % 2) * 420;
        delta[i]->SetCaption(i % 2 == 0 ? "\u0394X" : "\u0394Y");
        delta[i]->Move(x, y + 40, 420, 255);
        box[i]->Move(x + 480, y, 780, 315);
        cm[i]->SetCaption("cm");
        cm[i]->Move(x + 1320, y + 40, 360, 255);
    }
    PicEstremi.Move(1320, 2400, 6000, 2520);
    PicEstremi.set_auto_redraw(true);

    // "Geometria": the grid where its editor's placement rule puts it.
    Label9.SetCaption("Coord. origine [cm]:");
    Label9.Move(120, 500, 1860, 255);
    Label11.SetCaption("X");
    Label11.Move(2040, 500, 240, 255);
    txt_X1.Move(2280, 460, 1080, 315);
    Label12.SetCaption("Y");
    Label12.Move(3540, 500, 240, 255);
    txt_Y1.Move(3780, 460, 1080, 315);
    Grid2.Move(70, 870, 4900, 2150);
    txtCella.SetVisible(false);
    picFerro.Move(120, 3120, 8580, 2040);
    picFerro.set_auto_redraw(true);
    picFerro.SetBackColor(0xFFFFFF);

    // "Quotatura".
    chkPos.SetCaption("Mostra la scritta Pos.x");
    chkNumFe.SetCaption("Mostra numero ferri e diametro");
    chkLtot.SetCaption("Mostra lunghezza totale");
    chkQuote.SetCaption("Mostra quotature parziali");
    chkIndicatore.SetCaption("Mostra indicatore inf/sup/par");
    CheckBox* chk[] = {&chkPos, &chkNumFe, &chkLtot, &chkQuote, &chkIndicatore};
    for (int i = 0; i < 5; ++i) chk[i]->Move(360, 540 + i * 360, 3600, 285);
    righeStili.Disponi({.y = 2520, .larghezza_font = 2400,
                        .x_scegli_font = 4380, .x_colore = 5100, .x_scegli_colore = 5940, .nome_fi = "Ferri"});
    chkLcm.SetValue(vbChecked);

    Activate = [this] { Attivazione(); };
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdAnnulla.Click = [this] { cmdAnnulla_Click(); };
    // Closing the window is Annulla.
    // The close box cancels and keeps the dialog loaded; an unload by code (the program or
    // the window ending) goes through.
    QueryUnload = [this](int& Cancel, int UnloadMode) {
        if (UnloadMode != vbFormControlMenu) return;
        Cancel = 1;
        cmdAnnulla_Click();
    };

    Grid2.EnterCell = [this] { Grid2_EnterCell(); };
    Grid2.LeaveCell = [this] { Grid2_LeaveCell(); };
    Grid2.Click = [this] { txtCella.SetEnabled(Grid2.Col() != kColAngolo); };
    Grid2.KeyPress = [this](int& k) { Grid2_KeyPress(k); };
    Grid2.KeyDown = [this](int& k, int s) { Grid2_KeyDown(k, s); };
    Grid2.DblClick = [this] { MostraEditor(txtCella.Enabled()); };
    txtCella.KeyPress = [this](int& k) { k = FiltroCifre(txtCella.Text(), k); };
    txtCella.KeyDown = [this](int& k, int s) {
        if (k == vbKeyReturn || k == vbKeyDown || k == vbKeyUp || k == vbKeyEscape) {
            const int tasto = k;
            k = 0;
            NavigaGriglia(Grid2, txtCella, tasto, s);
        }
    };
    txtCella.LostFocus = [this] { txtCella.SetVisible(false); };
    txtCella.Change = [this] { txtCella_Change(); };

    txt_X1.KeyPress = [this](int& k) { k = FiltroCifre(txt_X1.Text(), k); };
    auto origine_cambiata = [this] {
        if (CampiCaricati_) AzzeraLprinc();
    };
    txt_X1.Change = origine_cambiata;
    txt_Y1.Change = origine_cambiata;
    auto segna = [this] {
        if (origine_) SegnaOrigine(picFerro, *origine_);
    };
    txt_X1.GotFocus = segna;
    txt_Y1.GotFocus = segna;

    chkLnfi.Click = [this] { chkLnfi_Click(); };
    chkLcm.Click = [this] { chkLcm_Click(); };
    cmbLungNFiSin.Click = [this] { AncoraggioDaDiametri(true); };
    cmbLungNFiDes.Click = [this] { AncoraggioDaDiametri(false); };
    cmbFi.Click = [this] {
        if (riempimento_ || chkLcm.Value() != vbUnchecked) return;
        AncoraggioDaDiametri(true);
        AncoraggioDaDiametri(false);
    };
    txt_LancSin.Change = [this] {
        if (auto v = NumeroDigitato(txt_LancSin.Text())) LancSinDlg_ = rt::cint(*v);
        VistaPicFerro();
    };
    txt_LancDes.Change = [this] {
        if (auto v = NumeroDigitato(txt_LancDes.Text())) LancDesDlg_ = rt::cint(*v);
        VistaPicFerro();
    };
    txt_deltXsin.Change = [this] {
        if (auto v = NumeroDigitato(txt_deltXsin.Text())) DeltXsinDlg_ = rt::cint(*v);
    };
    txt_deltYsin.Change = [this] {
        if (auto v = NumeroDigitato(txt_deltYsin.Text())) DeltYsinDlg_ = rt::cint(*v);
    };
    txt_deltXdes.Change = [this] {
        if (auto v = NumeroDigitato(txt_deltXdes.Text())) DeltXdesDlg_ = rt::cint(*v);
    };
    txt_deltYdes.Change = [this] {
        if (auto v = NumeroDigitato(txt_deltYdes.Text())) DeltYdesDlg_ = rt::cint(*v);
    };
    cmbEstremSin.Click = [this] {
        if (riempimento_) return;
        EstremSinDlg_ = cmbEstremSin.SelectedItem();
        EstremoSinSel(EstremSinDlg_);
    };
    cmbEstremDes.Click = [this] {
        if (riempimento_) return;
        EstremDesDlg_ = cmbEstremDes.SelectedItem();
        EstremoDesSel(EstremDesDlg_);
    };
    tabCoord.Click = [this](int) { VistaPicFerro(); };

    righeStili.Collega([this](Famiglia f) { ScegliFontFamiglia(f); },
                       [this](Famiglia f) { ScegliColoreFamiglia(f); });
}

// ---- activation ---------------------------------------------------------------------------------

void FrmFerriLong::Attivazione() {
    CampiCaricati_ = false;
    chiuso_con_ok_ = false;
    riempimento_ = true;
    struct Fine {
        bool& f;
        ~Fine() { f = false; }
    } fine{riempimento_};
    SettaggioGriglia();
    RiempiCombo();
    AggiornaCampi();
    riempimento_ = false;
    tabCoord.SetTab(0);
    VistaEstremi();
    Grid2_EnterCell();  // the first cell is current: highlighted, the sketch drawn
}

void FrmFerriLong::SettaggioGriglia() {
    const int n = tipo() == "dir_par" ? 2 : std::max(2, DialogoFerri.FeDlg_NumVertici);
    Grid2.SetRow(1);
    Grid2.SetCol(1);
    Grid2.Clear();
    Grid2.SetCols(5);
    Grid2.SetRows(n);
    Grid2.SetFixedRows(1);
    Grid2.SetFixedCols(1);
    for (int c = 0; c < 5; ++c) {
        Grid2.SetColAlignment(c, flexAlignCenterCenter);
        Grid2.SetColWidth(c, 1060);
    }
    Grid2.SetColWidth(0, 550);
    Grid2.SetRowHeight(0, 330);
    for (int r = 1; r < n; ++r) {
        Grid2.SetTextMatrix(r, 0, std::to_string(r));
        Grid2.SetRowHeight(r, 260);
    }
    const char* titoli[] = {"Tratto", "L [cm]", "Dx [cm]", "Dy [cm]", "Angolo [°]"};
    for (int c = 0; c < 5; ++c) Grid2.SetTextMatrix(0, c, titoli[c]);
    celle_valide_.assign(n, std::vector<std::string>(5));
}

void FrmFerriLong::RiempiCombo() {
    const StatoDialogoFerri& x = DialogoFerri;
    const std::string t = tipo();
    RiempiDiametri(cmbFi);
    cmbNumFer.Clear();
    for (int n = 1; n <= (t == "dir_par" ? 9 : 20); ++n)
        cmbNumFer.AddItem(t == "dir_par" ? std::to_string(n) + "+" + std::to_string(n) : std::to_string(n));
    for (ComboBox* c : {&cmbLungNFiSin, &cmbLungNFiDes}) {
        c->Clear();
        for (int n = 5; n <= 60; n += 5) c->AddItem(std::to_string(n));
    }
    cmbRifLprinc.Clear();
    cmbRifLprinc.AddItem("da sinistra");
    cmbRifLprinc.AddItem("da destra");
    cmbLprinc.Clear();
    if (t.rfind("mol_", 0) == 0) {
        for (const char* v : {"solo sbalzo", "1 + 1/2 campata", "1 + 1/3 di campata", "1 + 1/4 di campata"})
            cmbLprinc.AddItem(v);
    } else {
        for (const char* v : {"intera campata", "1/2 campata", "2/3 di campata", "3/4 di campata", "1 + 1/2 campata",
                              "1/2 + 1 + 1/2 campata", "1 + 1/3 di campata", "1/3 + 1 + 1/3 di campata",
                              "1 + 1/4 di campata", "1/4 + 1 + 1/4 di campata"})
            cmbLprinc.AddItem(v);
    }
    const bool lprinc = !(x.FeDlg_Lprinc == -1 && x.FeDlg_RifLprinc == -1);
    cmbLprinc.SetEnabled(lprinc);
    cmbRifLprinc.SetEnabled(lprinc);

    // The end pictures: left shapes are pictures 1 … 7, right shapes 8 … 14; a cantilever hairpin
    // has both its ends on the same side.
    const std::vector<Image> immagini = ImmaginiEstremiFerro();
    int base_sin = 0, base_des = 7;
    std::string sin = "Sinistra", des = "Destra";
    if (t == "mol_sin") {
        base_sin = base_des = 7;
        sin = "Superiore";
        des = "Inferiore";
    } else if (t == "mol_des") {
        base_sin = base_des = 0;
        sin = "Superiore";
        des = "Inferiore";
    }
    if (muro_attivo() && (t == "dir_sin" || t == "pie_des" || t == "dir_des")) {
        sin = "Inferiore";
        des = "Superiore";
    }
    Label_S.SetCaption(sin);
    Label6.SetCaption(sin);
    Label_D.SetCaption(des);
    Label7.SetCaption(des);
    for (auto [c, base] : {std::pair{&cmbEstremSin, base_sin}, std::pair{&cmbEstremDes, base_des}}) {
        c->Clear();
        c->set_images(immagini);
        for (int p = 1; p <= kNumeroFormeEstremo; ++p) c->add_item("", "", base + p);
    }
    Image1_0.SetPicture(ImmagineLatoEstremo(false));
    Image1_5.SetPicture(ImmagineLatoEstremo(true));

    const bool ancoraggi = !muro_attivo();
    for (Control* c : std::initializer_list<Control*>{&chkLcm, &chkLnfi, &txt_LancSin, &txt_LancDes, &cmbLungNFiSin,
                                                      &cmbLungNFiDes})
        c->SetEnabled(ancoraggi);

    auto posizione = [](int p) { return p >= 1 && p <= kNumeroFormeEstremo ? p : 0; };
    cmbEstremSin.SetSelectedItem(posizione(x.FeDlg_EstremSin));
    cmbEstremDes.SetSelectedItem(posizione(x.FeDlg_EstremDes));
    EstremSinDlg_ = x.FeDlg_EstremSin;
    EstremDesDlg_ = x.FeDlg_EstremDes;
    EstremoSinSel(x.FeDlg_EstremSin);
    EstremoDesSel(x.FeDlg_EstremDes);
    const bool parete = t == "dir_par";
    if (parete) {
        cmbEstremSin.SetSelectedItem(2);
        cmbEstremDes.SetSelectedItem(3);
        EstremSinDlg_ = 2;
        EstremDesDlg_ = 3;
        EstremoSinSel(2);
        EstremoDesSel(3);
    }
    for (Control* c : std::initializer_list<Control*>{&cmbEstremSin, &cmbEstremDes, &txt_deltXsin, &txt_deltXdes})
        c->SetEnabled(!parete);
}

void FrmFerriLong::AggiornaCampi() {
    const StatoDialogoFerri& x = DialogoFerri;
    const int n = x.FeDlg_NumVertici;
    XVerticiDlg_.assign(n, 0.0);
    YVerticiDlg_.assign(n, 0.0);
    for (int i = 1; i <= n; ++i) {
        XVerticiDlg_[i - 1] = x.FeDlg_XVertici(i);
        YVerticiDlg_[i - 1] = x.FeDlg_YVertici(i);
    }
    chkIndicatore.SetEnabled(Modulo.IndiceModulo == 9 || Modulo.IndiceModulo == 10);
    chkPos.SetValue(x.FeDlg_MostraPos ? vbChecked : vbUnchecked);
    chkNumFe.SetValue(x.FeDlg_MostraNumFe ? vbChecked : vbUnchecked);
    chkLtot.SetValue(x.FeDlg_MostraLtot ? vbChecked : vbUnchecked);
    chkQuote.SetValue(x.FeDlg_MostraQuote ? vbChecked : vbUnchecked);
    chkIndicatore.SetValue(x.FeDlg_MostraIndicatore ? vbChecked : vbUnchecked);

    const int num = x.FeDlg_NumFer - 1;
    cmbNumFer.SetListIndex(num >= 0 && num < cmbNumFer.ListCount() ? num : -1);
    cmbFi.SetListIndex(VoceDiametro(x.FeDlg_Fi).value_or(-1));
    cmbLprinc.SetListIndex(x.FeDlg_Lprinc >= 0 && x.FeDlg_Lprinc < cmbLprinc.ListCount() ? x.FeDlg_Lprinc : -1);
    cmbRifLprinc.SetListIndex(x.FeDlg_RifLprinc >= 0 && x.FeDlg_RifLprinc < 2 ? x.FeDlg_RifLprinc : -1);

    AngoloTrattoDlg_.assign(std::max(0, n - 1), 0.0);
    const int righe = RigheGriglia();
    for (int i = 1; i <= righe && i < n; ++i) {
        const double x1 = XVerticiDlg_[i - 1], y1 = YVerticiDlg_[i - 1];
        const double x2 = XVerticiDlg_[i], y2 = YVerticiDlg_[i];
        AngoloTrattoDlg_[i - 1] = bearing(x1, y1, x2, y2);
        Grid2.SetTextMatrix(i, kColL, f3(std::hypot(x2 - x1, y2 - y1)));
        Grid2.SetTextMatrix(i, kColDx, f3(x2 - x1));
        Grid2.SetTextMatrix(i, kColDy, f3(y1 - y2));
        Grid2.SetTextMatrix(i, kColAngolo, f6(90 - AngoloTrattoDlg_[i - 1]));
        for (int c = 1; c <= 4; ++c) celle_valide_[i][c] = Grid2.TextMatrix(i, c);
    }
    // The editor starts on the first cell's text, so that its first change is a real edit.
    txtCella.SetText(Grid2.TextMatrix(Grid2.Row(), Grid2.Col()));

    txt_X1.SetText(rt::number_text(n > 0 ? XVerticiDlg_[0] : 0.0));
    txt_Y1.SetText(rt::number_text(n > 0 ? -YVerticiDlg_[0] : 0.0));
    txt_LancSin.SetText(lunghezza(x.FeDlg_LancSin));
    txt_LancDes.SetText(lunghezza(x.FeDlg_LancDes));
    txt_deltXsin.SetText(lunghezza(x.FeDlg_DeltXsin));
    txt_deltYsin.SetText(lunghezza(x.FeDlg_DeltYsin));
    txt_deltXdes.SetText(lunghezza(x.FeDlg_DeltXdes));
    txt_deltYdes.SetText(lunghezza(x.FeDlg_DeltYdes));
    // The working offsets are the bar's own until a box is edited (then whole centimetres).
    DeltXsinDlg_ = x.FeDlg_DeltXsin;
    DeltYsinDlg_ = x.FeDlg_DeltYsin;
    DeltXdesDlg_ = x.FeDlg_DeltXdes;
    DeltYdesDlg_ = x.FeDlg_DeltYdes;
    aperto_x1_ = txt_X1.Text(), aperto_y1_ = txt_Y1.Text();
    aperto_lanc_sin_ = txt_LancSin.Text(), aperto_lanc_des_ = txt_LancDes.Text();
    aperto_dxs_ = txt_deltXsin.Text(), aperto_dys_ = txt_deltYsin.Text();
    aperto_dxd_ = txt_deltXdes.Text(), aperto_dyd_ = txt_deltYdes.Text();
    vertici_modificati_ = false;

    stile_pos_ = LeggiStile(x, Famiglia::Pos);
    stile_fi_ = LeggiStile(x, Famiglia::Fi);
    stile_quo_ = LeggiStile(x, Famiglia::Quo);
    MostraStili();
    LancSinDlg_ = x.FeDlg_LancSin;
    LancDesDlg_ = x.FeDlg_LancDes;
    CampiCaricati_ = true;
}

void FrmFerriLong::MostraStili() {
    righeStili.Mostra(stile_pos_, stile_fi_, stile_quo_);
}

// ---- pictures -----------------------------------------------------------------------------------

// The pictures are cleared through the box first, so that its view knows the drawing is new.
void FrmFerriLong::VistaEstremi() {
    PicEstremi.cls();
    dunor::VistaEstremi(PicEstremi, Relazione.FontSimboli2);
}

void FrmFerriLong::VistaPicFerro() {
    if (riempimento_) return;
    const StatoDialogoFerri& x = DialogoFerri;
    DatiVistaFerro d;
    d.tipo = tipo();
    for (int i = 1; i <= x.FeDlg_NumVertici; ++i) {
        d.X.push_back(x.FeDlg_XVertici(i));
        d.Y.push_back(x.FeDlg_YVertici(i));
    }
    for (int r = 1; r <= RigheGriglia(); ++r) {
        // A cell that holds no number (emptied, not yet left) is drawn from the working vertices.
        const bool c = r < static_cast<int>(XVerticiDlg_.size());
        const double dx = c ? XVerticiDlg_[r] - XVerticiDlg_[r - 1] : 0;
        const double dy = c ? YVerticiDlg_[r - 1] - YVerticiDlg_[r] : 0;
        d.Dx.push_back(Cella(r, kColDx).value_or(dx));
        d.Dy.push_back(Cella(r, kColDy).value_or(dy));
    }
    d.Bearing = AngoloTrattoDlg_;
    d.riga_corrente = Grid2.Row();
    d.Ls = LancSinDlg_;
    d.Ld = LancDesDlg_;
    d.dxs = DeltXsinDlg_;
    d.dys = DeltYsinDlg_;
    d.dxd = DeltXdesDlg_;
    d.dyd = DeltYdesDlg_;
    d.EstremSin = EstremSinDlg_;
    d.EstremDes = EstremDesDlg_;
    d.FeDxs = x.FeDlg_DeltXsin;
    d.FeDys = x.FeDlg_DeltYsin;
    d.FeDxd = x.FeDlg_DeltXdes;
    d.FeDyd = x.FeDlg_DeltYdes;
    d.AncorDiritto = OpzioniModulo.AncorDiritto;
    d.AncorL = OpzioniModulo.AncorL;
    d.FerriAttesa = Metodo.FerriAttesa;
    d.IndiceModulo = Modulo.IndiceModulo;
    picFerro.cls();
    if (auto o = dunor::VistaPicFerro(picFerro, d)) origine_ = o;
}

// ---- the segment grid ---------------------------------------------------------------------------

std::optional<double> FrmFerriLong::Cella(int riga, int colonna) const {
    if (riga < 1 || riga >= Grid2.Rows()) return std::nullopt;
    return NumeroDigitato(Grid2.TextMatrix(riga, colonna));
}

void FrmFerriLong::Grid2_EnterCell() {
    if (riempimento_) return;
    Grid2.SetCellBackColor(kCellaCorrente);
    txtCella.SetText(Grid2.Text());
    txtCella.SetEnabled(true);
    VistaPicFerro();
}

void FrmFerriLong::Grid2_LeaveCell() {
    if (riempimento_) return;
    Grid2.SetCellBackColor(vbWindowBackground);
    txtCella.SetVisible(false);
    RipristinaCelle();
}

// A cell emptied with Delete takes back its last number when it is left, so that neither the
// recalculation nor OK reads an empty cell as a length of 0.
void FrmFerriLong::RipristinaCelle() {
    for (int r = 1; r <= RigheGriglia() && r < static_cast<int>(celle_valide_.size()); ++r)
        for (int c = 1; c <= 4; ++c)
            if (!Cella(r, c) && !celle_valide_[r][c].empty()) Grid2.SetTextMatrix(r, c, celle_valide_[r][c]);
}

void FrmFerriLong::Grid2_KeyPress(int& KeyAscii) {
    const int col = Grid2.Col();
    txtCella.SetEnabled(col != kColL && col != kColAngolo);
    if (KeyAscii <= 32) {
        txtCella.SetSelStart(static_cast<int>(txtCella.Text().size()));
    } else if (txtCella.Enabled()) {
        // The key starts a new value, through the editor's own filter.
        const int k = FiltroCifre("", KeyAscii);
        if (k != 0) {
            txtCella.SetText(std::string(1, static_cast<char>(k)));
            txtCella.SetSelStart(1);
        }
    }
    KeyAscii = 0;
    MostraEditor(txtCella.Enabled());
}

void FrmFerriLong::Grid2_KeyDown(int& KeyCode, int) {
    if (KeyCode != vbKeyDelete) return;
    KeyCode = 0;
    Grid2.SetText("");
    txtCella.SetText("");
}

void FrmFerriLong::MostraEditor(bool abilitato) {
    const double cl = Grid2.CellLeft(), ct = Grid2.CellTop(), cw = Grid2.CellWidth(), ch = Grid2.CellHeight();
    txtCella.set_geometry_twips(cl + 70, ct + Grid2.RowHeight(0) + 540, cw - 10, ch);
    txtCella.SetVisible(true);
    txtCella.SetSelStart(static_cast<int>(txtCella.Text().size()));
    if (abilitato && txtCella.Enabled()) txtCella.SetFocus();
}

void FrmFerriLong::AzzeraLprinc() {
    cmbLprinc.SetListIndex(-1);
    cmbRifLprinc.SetListIndex(-1);
    cmbLprinc.SetEnabled(false);
    cmbRifLprinc.SetEnabled(false);
}

void FrmFerriLong::txtCella_Change() {
    if (riempimento_) return;
    Modulo.DatiModificati = true;
    txtCella.SetEnabled(true);
    txtCella.SetBackColor(vbWindowBackground);
    const int r = Grid2.Row(), c = Grid2.Col();
    if (txtCella.Text() == Grid2.TextMatrix(r, c)) return;
    if (NumeroDigitato(txtCella.Text())) {
        Grid2.SetTextMatrix(r, c, txtCella.Text());
        celle_valide_[r][c] = txtCella.Text();
    }
    vertici_modificati_ = true;
    AzzeraLprinc();
    Ricalcola();
}

void FrmFerriLong::ScriviRiga(int i) {
    Grid2.SetTextMatrix(i, kColDx, f3(XVerticiDlg_[i] - XVerticiDlg_[i - 1]));
    Grid2.SetTextMatrix(i, kColDy, f3(YVerticiDlg_[i - 1] - YVerticiDlg_[i]));
    celle_valide_[i][kColDx] = Grid2.TextMatrix(i, kColDx);
    celle_valide_[i][kColDy] = Grid2.TextMatrix(i, kColDy);
}

void FrmFerriLong::Ricalcola() {
    const int r = Grid2.Row(), c = Grid2.Col();
    const int n = static_cast<int>(XVerticiDlg_.size());
    const int righe = std::min(RigheGriglia(), n - 1);
    if (r < 1 || r > righe) return;
    const std::string t = tipo();
    if (c == kColL) {
        if (t != "sup_pos" && t != "inf_neg") {
            // Every later vertex follows along the unchanged directions.
            for (int i = r; i <= righe; ++i) {
                const auto L = Cella(i, kColL);
                if (!L) continue;
                const double b = rad(AngoloTrattoDlg_[i - 1]);
                const double dx = XVerticiDlg_[i] - XVerticiDlg_[i - 1], dy = YVerticiDlg_[i] - YVerticiDlg_[i - 1];
                const double nx = *L * std::sin(b), ny = *L * std::cos(b);
                for (int j = i; j < n; ++j) {
                    // Vertex i + 1 takes its new place; those after it keep their own segments.
                    XVerticiDlg_[j] += nx - dx;
                    YVerticiDlg_[j] += ny - dy;
                }
                ScriviRiga(i);
            }
        } else if (auto L = Cella(r, kColL)) {
            // Stair bars: the start of the edited segment moves, its end stays.
            const double b = rad(AngoloTrattoDlg_[r - 1]);
            XVerticiDlg_[r - 1] = XVerticiDlg_[r] - *L * std::sin(b);
            YVerticiDlg_[r - 1] = YVerticiDlg_[r] - *L * std::cos(b);
            ScriviRiga(r);
        }
    } else if (c == kColDx || c == kColDy) {
        for (int i = r + 1; i <= righe + 1; ++i) {
            const auto dx = Cella(i - 1, kColDx), dy = Cella(i - 1, kColDy);
            if (!dx || !dy) continue;
            const double ox = XVerticiDlg_[i - 1], oy = YVerticiDlg_[i - 1];
            XVerticiDlg_[i - 1] = XVerticiDlg_[i - 2] + *dx;
            YVerticiDlg_[i - 1] = YVerticiDlg_[i - 2] - *dy;
            // Later vertices keep their Dx and Dy: they are translated with this one.
            for (int j = i; j < n; ++j) {
                XVerticiDlg_[j] += XVerticiDlg_[i - 1] - ox;
                YVerticiDlg_[j] += YVerticiDlg_[i - 1] - oy;
            }
            AngoloTrattoDlg_[i - 2] = bearing(XVerticiDlg_[i - 2], YVerticiDlg_[i - 2], XVerticiDlg_[i - 1],
                                              YVerticiDlg_[i - 1]);
            Grid2.SetTextMatrix(i - 1, kColAngolo, f6(90 - AngoloTrattoDlg_[i - 2]));
            Grid2.SetTextMatrix(i - 1, kColL, rt::format_number(std::hypot(*dx, *dy), "0.0"));
            celle_valide_[i - 1][kColAngolo] = Grid2.TextMatrix(i - 1, kColAngolo);
            celle_valide_[i - 1][kColL] = Grid2.TextMatrix(i - 1, kColL);
        }
    }
    VistaPicFerro();
}

// ---- anchorages ---------------------------------------------------------------------------------

void FrmFerriLong::chkLnfi_Click() {
    chkLcm.SetValue(chkLnfi.Value() == vbChecked ? vbUnchecked : vbChecked);
    const bool diametri = chkLnfi.Value() == vbChecked;
    txt_LancSin.SetEnabled(!diametri);
    txt_LancDes.SetEnabled(!diametri);
    cmbLungNFiSin.SetEnabled(diametri);
    cmbLungNFiDes.SetEnabled(diametri);
}

void FrmFerriLong::chkLcm_Click() { chkLnfi.SetValue(chkLcm.Value() == vbChecked ? vbUnchecked : vbChecked); }

std::optional<double> FrmFerriLong::DiametroScelto() const {
    if (cmbFi.ListIndex() < 0) return std::nullopt;
    return rt::try_number(cmbFi.Text(), '.');
}

void FrmFerriLong::AncoraggioDaDiametri(bool sinistro) {
    ComboBox& lista = sinistro ? cmbLungNFiSin : cmbLungNFiDes;
    const auto d = DiametroScelto();
    if (lista.ListIndex() < 0 || !d) return;
    const double n = rt::to_number(lista.Text(), '.');
    const double v = rt::cint(*d / 10 * n);
    (sinistro ? txt_LancSin : txt_LancDes).SetText(rt::number_text(v));
    (sinistro ? LancSinDlg_ : LancDesDlg_) = v;
}

// ---- end shapes -----------------------------------------------------------------------------------

void FrmFerriLong::EstremoSinSel(int posizione) { RegolaEstremo(Estremo::Sinistro, posizione); }
void FrmFerriLong::EstremoDesSel(int posizione) { RegolaEstremo(Estremo::Destro, posizione); }

std::optional<DatiEstremi> FrmFerriLong::LeggiDatiEstremi(Estremo e) const {
    const StatoDialogoFerri& x = DialogoFerri;
    DatiEstremi d;
    d.modulo = Modulo.IndiceModulo;
    d.tipo = tipo();
    d.k = x.FeDlg_CampataCorrente;
    if (d.modulo != 1 && d.modulo != 2 && d.modulo != 6) return d;
    const Form* w = Modulo.FormModulo;
    if (!w) return std::nullopt;
    d.c = Materiali.Copriferro;
    const int n = x.FeDlg_NumVertici;
    if (n < 1 || x.FeDlg_XVertici.ubound() < n) return std::nullopt;
    for (int i = 1; i <= n; ++i) d.X.push_back(x.FeDlg_XVertici(i));
    d.LancSin = x.FeDlg_LancSin;
    d.LancDes = x.FeDlg_LancDes;
    const double c = d.c;
    auto meno_copriferri = [c](double v) { return std::max(0.0, v - 2 * c); };
    if (d.modulo == 1) {
        const auto N = numero_controllo(*w, "TXT_Dati", 15), H = numero_controllo(*w, "TXT_Dati", 16),
                   L7 = numero_controllo(*w, "TXT_Dati", 7), H8 = numero_controllo(*w, "TXT_Dati", 8),
                   L11 = numero_controllo(*w, "TXT_Dati", 11), H12 = numero_controllo(*w, "TXT_Dati", 12);
        if (!N || !H || !L7 || !H8 || !L11 || !H12) return std::nullopt;
        d.N = static_cast<int>(*N);
        d.h = *H - 2 * c;
        d.hs = *H8 - 2 * c;
        d.hd = *H12 - 2 * c;
        d.Ls = *L7;
        d.Ld = *L11;
        d.AltezzaSolaio = *H;
        d.AltezzaSbalzoSin = *H8;
        d.AltezzaSbalzoDes = *H12;
    } else {
        const bool trave = d.modulo == 2;
        const auto N = numero_controllo(*w, "TXT_Dati", 0);
        if (!N || *N < 1) return std::nullopt;
        d.N = static_cast<int>(*N);
        const auto* g = dynamic_cast<const Grid*>(w->find(trave ? "GridTraCon" : "GridTraRov", 0));
        const int col_h = trave ? 7 : 6;
        const auto Hs = numero_cella(g, 1, col_h), Hd = numero_cella(g, d.N + 2, col_h);
        const auto Ls = numero_cella(g, 1, 1), Ld = numero_cella(g, d.N + 2, 1);
        if (!Hs || !Hd || !Ls || !Ld) return std::nullopt;
        d.hs = meno_copriferri(*Hs);
        d.hd = meno_copriferri(*Hd);
        d.Ls = *Ls;
        d.Ld = *Ld;
        if (trave) {
            for (int j = 0; j <= d.N + 1; ++j) {
                const auto H = numero_cella(g, j + 1, 7);
                if (!H) return std::nullopt;
                d.Hk.push_back(*H);
            }
            const long indice = rt::clng((d.X.front() + d.X.back()) / 2);
            const auto& au = Armature.SezioniVerifica.AltezzaUtileX;
            if (au.size() == 0 || indice < au.lbound() || indice > au.ubound()) return std::nullopt;
            d.h = au(indice) - c;
        } else {
            // The span the rules work on: the inverted beam always moves k off the cantilevers.
            int k = d.k;
            if (k == 0) k = 1;
            if (k == d.N + 1) k = d.N;
            const auto H = numero_cella(g, k + 1, 6);
            if (!H) return std::nullopt;
            d.h = *H - 2 * c;
        }
    }
    const auto& xic = x.FeDlg_XInizioCampata;
    for (int j = 0; j <= d.N + 1; ++j) {
        if (xic.size() == 0 || j < xic.lbound() || j > xic.ubound()) return std::nullopt;
        d.XIC.push_back(xic(j));
    }
    const auto& codici = Armature.CodiciPosFerri;
    auto codice = [&](long i) {
        return codici.size() > 0 && i >= codici.lbound() && i <= codici.ubound() ? codici(i) : std::string();
    };
    if (auto p = NumeroPosizioneEtichetta(LabelPos.Caption())) d.codice_pos = codice(*p);
    const int sel = Armature.FerroSel;
    d.codice_sel = codice(sel);
    const auto& F = Armature.Ferri;
    if (sel >= 1 && sel <= F.Capacita() && F.NumVertici(sel) >= 1 && F.NumVertici(sel) <= F.VerticiMax()) {
        d.XPrimoSel = F.XVertice(sel, 1);
        d.XUltimoSel = F.XVertice(sel, F.NumVertici(sel));
    } else {
        d.XPrimoSel = d.X.front();
        d.XUltimoSel = d.X.back();
    }
    d.LuceSbalzoAltro = e == Estremo::Sinistro ? LuceSbalzoDesDlg_ : LuceSbalzoSinDlg_;
    d.DeltaYAttuale =
        NumeroDigitato((e == Estremo::Sinistro ? txt_deltYsin : txt_deltYdes).Text()).value_or(0.0);
    return d;
}

void FrmFerriLong::ScriviOffset(TextBox& box, double valore) { box.SetText(rt::number_text(valore)); }

void FrmFerriLong::RegolaEstremo(Estremo e, int posizione) {
    const bool sin = e == Estremo::Sinistro;
    TextBox& bx = sin ? txt_deltXsin : txt_deltXdes;
    TextBox& by = sin ? txt_deltYsin : txt_deltYdes;
    if (posizione >= 1 && posizione <= kNumeroFormeEstremo) {
        bx.SetEnabled(UsaDeltaX(posizione));
        by.SetEnabled(UsaDeltaY(posizione));
    }
    ImageCombo& lista = sin ? cmbEstremSin : cmbEstremDes;
    const int entrata = sin ? DialogoFerri.FeDlg_EstremSin : DialogoFerri.FeDlg_EstremDes;
    auto rifiuta = [&] {
        const bool prima = riempimento_;
        riempimento_ = true;
        lista.SetSelectedItem(entrata >= 1 && entrata <= kNumeroFormeEstremo ? entrata : 0);
        riempimento_ = prima;
        (sin ? EstremSinDlg_ : EstremDesDlg_) = entrata;
    };
    const auto dati = LeggiDatiEstremi(e);
    // A window whose geometry cannot be read gives no room to judge the leg: the shape is refused.
    if (!dati) {
        rifiuta();
        return;
    }
    const EsitoEstremo r = dunor::RegolaEstremo(e, posizione, *dati);
    if (r.luce_sbalzo) (sin ? LuceSbalzoSinDlg_ : LuceSbalzoDesDlg_) = *r.luce_sbalzo;
    DialogoFerri.FeDlg_CampataCorrente = r.k;
    if (r.rifiutato) {
        rifiuta();
        return;
    }
    if (r.questo.dx) ScriviOffset(bx, *r.questo.dx);
    if (r.questo.dy) ScriviOffset(by, *r.questo.dy);
    if (r.altro.dx) ScriviOffset(sin ? txt_deltXdes : txt_deltXsin, *r.altro.dx);
    if (r.altro.dy) ScriviOffset(sin ? txt_deltYdes : txt_deltYsin, *r.altro.dy);
}

// ---- label styles -------------------------------------------------------------------------------

void FrmFerriLong::ScegliFontFamiglia(Famiglia f) {
    StileEtichetta& s = f == Famiglia::Pos ? stile_pos_ : f == Famiglia::Fi ? stile_fi_ : stile_quo_;
    // The count label's chooser opens on the last choice, the other two on the bar's own font.
    const StileEtichetta preset = f == Famiglia::Fi ? s : LeggiStile(DialogoFerri, f);
    if (ScegliFont(CommonDialog1, preset, s)) MostraStili();
}

void FrmFerriLong::ScegliColoreFamiglia(Famiglia f) {
    StileEtichetta& s = f == Famiglia::Pos ? stile_pos_ : f == Famiglia::Fi ? stile_fi_ : stile_quo_;
    const std::optional<Color> preset =
        f == Famiglia::Fi ? std::optional<Color>(ColoreControllo(s.colore)) : std::nullopt;
    if (auto c = ScegliColore(CommonDialog1, preset)) {
        s.colore = *c;
        MostraStili();
    }
}

// ---- OK and Annulla -----------------------------------------------------------------------------

void FrmFerriLong::cmdOK_Click() {
    RipristinaCelle();
    // The origin is checked before anything is written: the dialog stays open on a bad value.
    const auto x1 = NumeroDigitato(txt_X1.Text()), y1 = NumeroDigitato(txt_Y1.Text());
    if (!x1 || !y1) {
        MsgBox(std::string("La coordinata ") + (!x1 ? "X" : "Y") +
                   " dell'origine non è un numero: correggerla prima di confermare.",
               vbExclamation, kTitolo);
        tabCoord.SetTab(1);
        return;
    }
    StatoDialogoFerri& x = DialogoFerri;
    ScriviStile(x, Famiglia::Pos, stile_pos_);
    ScriviStile(x, Famiglia::Fi, stile_fi_);
    ScriviStile(x, Famiglia::Quo, stile_quo_);
    x.FeDlg_MostraPos = chkPos.Value() == vbChecked;
    x.FeDlg_MostraNumFe = chkNumFe.Value() == vbChecked;
    x.FeDlg_MostraLtot = chkLtot.Value() == vbChecked;
    x.FeDlg_MostraQuote = chkQuote.Value() == vbChecked;
    x.FeDlg_MostraIndicatore = chkIndicatore.Value() == vbChecked;
    // A list without a chosen entry (a count or diameter it does not offer) keeps the bar's own.
    if (cmbNumFer.ListIndex() >= 0)
        if (auto n = conta_voce(cmbNumFer.Text())) x.FeDlg_NumFer = *n;
    if (auto d = DiametroScelto()) x.FeDlg_Fi = *d;
    x.FeDlg_Lprinc = cmbLprinc.ListIndex();
    x.FeDlg_RifLprinc = cmbRifLprinc.ListIndex();
    // A box showing what it showed at opening keeps the bar's exact value.
    const auto valore = [](const TextBox& b, const std::string& aperto, double& v, double lavoro) {
        if (b.Text() != aperto) v = lavoro;
    };
    valore(txt_LancSin, aperto_lanc_sin_, x.FeDlg_LancSin, LancSinDlg_);
    valore(txt_LancDes, aperto_lanc_des_, x.FeDlg_LancDes, LancDesDlg_);
    if (cmbEstremSin.SelectedItem() > 0) x.FeDlg_EstremSin = cmbEstremSin.SelectedItem();
    if (cmbEstremDes.SelectedItem() > 0) x.FeDlg_EstremDes = cmbEstremDes.SelectedItem();
    valore(txt_deltXsin, aperto_dxs_, x.FeDlg_DeltXsin, DeltXsinDlg_);
    valore(txt_deltYsin, aperto_dys_, x.FeDlg_DeltYsin, DeltYsinDlg_);
    valore(txt_deltXdes, aperto_dxd_, x.FeDlg_DeltXdes, DeltXdesDlg_);
    valore(txt_deltYdes, aperto_dyd_, x.FeDlg_DeltYdes, DeltYdesDlg_);

    // Neither the origin nor a cell edited: the vertices stay as they came (rebuilding them from
    // the cells' three decimals would move them).
    const bool geometria = vertici_modificati_ || txt_X1.Text() != aperto_x1_ || txt_Y1.Text() != aperto_y1_;
    if (geometria) RicostruisciVertici(*x1, *y1);
    CampiCaricati_ = false;
    chiuso_con_ok_ = true;
    Hide();
}

void FrmFerriLong::RicostruisciVertici(double x1, double y1) {
    StatoDialogoFerri& x = DialogoFerri;
    const int n = x.FeDlg_NumVertici;
    auto& X = x.FeDlg_XVertici;
    auto& Y = x.FeDlg_YVertici;
    if (txt_X1.Text() != aperto_x1_) X(1) = x1;
    if (txt_Y1.Text() != aperto_y1_) Y(1) = -y1;
    const std::string t = tipo();
    if (t == "dir_par") {
        const double a = rad(Cella(1, kColAngolo).value_or(90 - AngoloTrattoDlg_[0]));
        const double L = Cella(1, kColL).value_or(0);
        X(2) = X(1) + L * std::cos(a);
        Y(2) = Y(1) + L * std::sin(a);
        if (n > 2) {
            const double dist = Y(3) - Y(1);
            X(3) = X(1);
            Y(3) = Y(1) + dist;
            if (n > 3) {
                X(4) = X(2);
                Y(4) = Y(2) + dist;
            }
        }
    } else if (t == "sup_pos" || t == "inf_neg") {
        for (int i = 1; i < n; ++i) {
            X(i) = XVerticiDlg_[i - 1];
            Y(i) = YVerticiDlg_[i - 1];
        }
    } else {
        for (int i = 1; i < n; ++i) {
            const double L = Cella(i, kColL).value_or(0);
            const double b = rad(AngoloTrattoDlg_[i - 1]);
            X(i + 1) = X(i) + L * std::sin(b);
            Y(i + 1) = Y(i) + L * std::cos(b);
        }
    }
}

void FrmFerriLong::cmdAnnulla_Click() {
    chiuso_con_ok_ = false;
    CampiCaricati_ = false;
    Hide();
}

bool MostraFrmFerriLong(const std::string& didascalia, const std::string& tipo) {
    FrmFerriLong& dlg = frmFerriLong();
    dlg.LabelPos.SetCaption(didascalia);
    dlg.SetTag(tipo);
    dlg.Show(platform::vbModal);
    dlg.SetTag("");
    return dlg.ChiusoConOK();
}

}  // namespace dunor
