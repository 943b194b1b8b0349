#include "modules/sections/dialogs/frm_sez_tipo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor::sez {

namespace {

constexpr const char* kCaptionRighe[14] = {"",
                                           "Base:",
                                           "Altezza:",
                                           "Spessore ala:",
                                           "Spessore anima:",
                                           "Raggio:",
                                           "Spessore:",
                                           "Spess. Sup.:",
                                           "Spess. Inf.:",
                                           "Spess. Sin.:",
                                           "Spess. Des.:",
                                           "Raggio Interno:",
                                           "Eccentricità:",
                                           "Numero Lati:"};

constexpr double kSinistraVoce = 2990, kSinistraUnita = 4320, kSinistraBox = 4650;
constexpr double kTopSlot[6] = {630, 990, 1350, 1710, 2070, 2430};

// Rows shown, slot by slot, per shape.
std::vector<int> righe_forma(int k) {
    switch (k) {
    case kRettangolare: return {1, 2};
    case kT: case kTRovescia: case kL: case kC: return {1, 2, 3, 4};
    case kI: return {1, 3, 2, 4, 5, 6};
    case kCircolare: return {5};
    case kAnulare: return {5, 6};
    case kAnulareAsimmetrica: return {5, 11, 12};
    case kScatolare: return {1, 2, 6};
    case kScatolareAsimmetrica: return {1, 2, 7, 8, 9, 10};
    case kPoligonale: return {5, 6, 13};
    default: return {};
    }
}

}  // namespace

double NumeroVirgola(const std::string& testo) {
    if (auto v = rt::try_number(testo, ',')) return *v;
    std::string t = testo;
    std::replace(t.begin(), t.end(), ',', '.');
    return rt::val(t);
}

void FiltroVirgola(const std::string& testo, int& KeyAscii, bool segno) {
    if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
    if (KeyAscii == '.' || KeyAscii == ',') {
        KeyAscii = testo.find(',') == std::string::npos ? ',' : 0;
        return;
    }
    if (segno && KeyAscii == '-') return;
    KeyAscii = 0;
}

FrmSezTipo::FrmSezTipo() : Form("frmSezTipo") {
    SetCaption("Sezione Tipo");
    Move(0, 0, 6000, 5175);
    set_client_size_twips(5880, 4700);
    Titolo.SetCaption("Geometria Sezione");
    Titolo.SetFontBold(true);
    Titolo.set_geometry_twips(2990, 120, 2700, 255);
    cmbSez.set_geometry_twips(120, 120, 2700, 330);
    Frame1.set_geometry_twips(120, 600, 2760, 2760);
    Picture3.set_geometry_twips(60, 60, 2640, 2640);
    Picture3.set_auto_redraw(true);
    Picture3.SetBackColor(platform::qb_color(15));
    for (int k = 1; k <= 13; ++k) {
        auto& l = Label1.add(k, *this);
        l.SetCaption(kCaptionRighe[k]);
        auto& t = txtSez.add(k, *this);
        t.SetAlignment(platform::vbRightJustify);
        auto& u = LB_UniMis.add(k, *this);
        u.SetCaption(k == 13 ? "" : "[cm]");
        l.SetVisible(false);
        t.SetVisible(false);
        u.SetVisible(false);
    }
    chkSezSaldata.SetCaption("Sezione composta saldata");
    chkSezSaldata.set_geometry_twips(2990, 2820, 2700, 255);
    Label2.SetCaption("Dimensione saldatura: [mm]");
    Label2.set_geometry_twips(2990, 3130, 2000, 300);
    txtDimSaldatura.set_geometry_twips(5040, 3090, 700, 300);
    Label2.SetAlignment(platform::vbLeftJustify);
    txtDimSaldatura.SetEnabled(false);
    txtDimSaldatura.SetBackColor(0xE0E0E0);
    for (platform::Control* c : std::initializer_list<platform::Control*>{&chkSezSaldata, &Label2, &txtDimSaldatura})
        c->SetVisible(false);
    cmdOK.SetCaption("&OK");
    cmdOK.set_geometry_twips(600, 3950, 1300, 420);
    cmdAnnulla.SetCaption("&Annulla");
    cmdAnnulla.SetCancel(true);
    cmdAnnulla.set_geometry_twips(2300, 3950, 1300, 420);
    cmdApplica.SetCaption("A&pplica");
    cmdApplica.set_geometry_twips(4000, 3950, 1300, 420);

    Activate = [this] {
        RiempiCombo();
        Anteprima();
    };
    cmbSez.Click = [this] {
        if (cmbSez.SelectedItem() < 1) return;
        IndiceSezioneTipo = cmbSez.SelectedItem();
        SpostaControlli(IndiceSezioneTipo);
        Anteprima();
    };
    txtSez.on(&platform::TextBox::Change, [this](int k) { txtSez_Change(k); });
    txtSez.on(&platform::TextBox::GotFocus, [this](int k) {
        txtSez[k].SetSelStart(0);
        txtSez[k].SetSelLength(static_cast<int>(txtSez[k].Text().size()));
        Anteprima(k);
    });
    txtSez.on(&platform::TextBox::KeyPress, [this](int k, int& a) { FiltroVirgola(txtSez[k].Text(), a); });
    txtDimSaldatura.KeyPress = [this](int& a) { FiltroVirgola(txtDimSaldatura.Text(), a); };
    txtDimSaldatura.Change = [this] { Anteprima(7); };
    txtDimSaldatura.GotFocus = [this] {
        txtDimSaldatura.SetSelStart(0);
        txtDimSaldatura.SetSelLength(static_cast<int>(txtDimSaldatura.Text().size()));
        Anteprima(7);
    };
    chkSezSaldata.Click = [this] {
        const bool si = chkSezSaldata.Value() == platform::vbChecked;
        txtDimSaldatura.SetEnabled(si);
        txtDimSaldatura.SetBackColor(si ? platform::qb_color(15) : 0xE0E0E0);
        if (si && txtDimSaldatura.usable()) txtDimSaldatura.SetFocus();
        Anteprima();
    };
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdAnnulla.Click = [this] { Hide(); };
    // The close box cancels and keeps the dialog loaded; an unload by code (the program or
    // the window ending) goes through.
    QueryUnload = [this](int& cancel, int mode) {
        if (mode != platform::vbFormControlMenu) return;
        cancel = 1;
        Hide();
    };
}

DatiSezioneTipo FrmSezTipo::Dati() const {
    DatiSezioneTipo d;
    d.indice = IndiceSezioneTipo;
    d.dim = DimSezioneTipo;
    d.saldata = chkSezSaldata.Value() == platform::vbChecked;
    d.saldatura_mm = std::round(NumeroVirgola(txtDimSaldatura.Text()) * 100) / 100;
    d.segmenti_cerchio = NumSegmentiCerchio;
    d.spessore_dato = !rt::trim(txtSez[6].Text()).empty();
    return d;
}

void FrmSezTipo::ScegliForma(int k) { cmbSez.SetSelectedItem(k); }

void FrmSezTipo::RiempiCombo() {
    // The items show the pictures the window gave the list (none when it gave none).
    if (cmbSez.ComboItemCount() == 0) {
        const int figure = static_cast<int>(cmbSez.images().size());
        for (int k = 1; k <= 12; ++k) cmbSez.add_item("", std::string(DidascaliaSezioneTipo(k)), k <= figure ? k : 0);
    }
    const std::string t = TipoSezioneCorrente ? TipoSezioneCorrente() : std::string();
    int k = 0;
    if (t == "rettangolare") k = 1;
    else if (t == "a T") k = 2;
    else if (t == "a T rovescia") k = 3;
    else if (t == "a doppio T") k = 4;
    else if (t == "a L") k = 5;
    else if (t == "a C") k = 6;
    else if (t == "circolare") k = 7;
    else if (t == "anulare") k = 8;
    else if (t == "anulare asimmetrica") k = 9;
    else if (t == "scatolare" || t == "Scatolare") k = 10;
    else if (t == "scatolare asimmetrica") k = 11;
    else if (t == "poligonale" || t == "poligonale cava") k = 12;
    if (k == 0) {
        // A section of no standard shape: the dialog keeps the layout of its last use.
        if (IndiceSezioneTipo > 0) {
            cmbSez.SetSelectedItem(IndiceSezioneTipo);
            SpostaControlli(IndiceSezioneTipo);
        }
        return;
    }
    IndiceSezioneTipo = k;
    if (cmbSez.SelectedItem() != k)
        cmbSez.SetSelectedItem(k);  // its Click lays the boxes out
    else
        SpostaControlli(k);
}

void FrmSezTipo::SpostaControlli(int k) {
    in_layout_ = true;
    for (int r = 1; r <= 13; ++r) {
        Label1[r].SetVisible(false);
        txtSez[r].SetVisible(false);
        LB_UniMis[r].SetVisible(false);
        if (r <= 6) Label1[r].SetCaption(kCaptionRighe[r]);
    }
    for (platform::Control* c : std::initializer_list<platform::Control*>{&chkSezSaldata, &Label2, &txtDimSaldatura})
        c->SetVisible(false);
    if (k == kI) {
        Label1[1].SetCaption("Larghezza ala sup.:");
        Label1[3].SetCaption("Spessore ala sup.:");
        Label1[2].SetCaption("Altezza sezione:");
        Label1[4].SetCaption("Spessore anima:");
        Label1[5].SetCaption("Larghezza ala inf.:");
        Label1[6].SetCaption("Spessore ala inf.:");
    }
    const std::vector<int> righe = righe_forma(k);
    for (std::size_t s = 0; s < righe.size() && s < 6; ++s) {
        const int r = righe[s];
        Label1[r].set_geometry_twips(kSinistraVoce - 1560, kTopSlot[s], 2880, 255);
        Label1[r].SetAlignment(platform::vbRightJustify);
        LB_UniMis[r].set_geometry_twips(kSinistraUnita + 1150, kTopSlot[s], 500, 255);
        txtSez[r].set_geometry_twips(kSinistraBox - 300, kTopSlot[s] - 55, 800, 300);
        Label1[r].SetVisible(true);
        txtSez[r].SetVisible(true);
        LB_UniMis[r].SetVisible(r != 13);
    }
    if (k == kI)
        for (platform::Control* c : std::initializer_list<platform::Control*>{&chkSezSaldata, &Label2, &txtDimSaldatura})
            c->SetVisible(true);
    in_layout_ = false;
    // The shapes 2 … 6 start from the current section when it is recognised as one.
    if (k >= kT && k <= kC && DimensioniRiconosciute) {
        const auto v = DimensioniRiconosciute();
        for (int r = 1; r <= 6; ++r)
            if (v[r]) txtSez[r].SetText(*v[r]);
    }
}

void FrmSezTipo::txtSez_Change(int k) {
    DimSezioneTipo[k] = NumeroVirgola(txtSez[k].Text());
    if (in_layout_) return;
    controlla(k);
    Anteprima(k);
}

// The consistency rule of box k: a thickness that leaves no material (or a hole crossing the
// rim) is written back as "0", which the OK check then reports.
void FrmSezTipo::controlla(int k) {
    const auto& m = DimSezioneTipo;
    const int f = IndiceSezioneTipo;
    auto zero = [&](int j) {
        if (txtSez[j].Text() != "0") txtSez[j].SetText("0");
    };
    if ((k == 1 || k == 2) && f == kScatolare) controlla(6);
    if ((k == 1 || k == 2) && f == kScatolareAsimmetrica)
        for (int j : {7, 8, 9, 10}) controlla(j);
    if (k == 5 && (f == kAnulare || f == kPoligonale)) controlla(6);
    if (k == 5 && f == kAnulareAsimmetrica) {
        controlla(11);
        controlla(12);
    }
    if (k == 6 && (f == kAnulare || f == kPoligonale) && m[6] >= m[5] && m[6] > 0) zero(6);
    if (k == 6 && f == kScatolare && m[6] > 0 && m[6] >= std::min(m[1], m[2]) / 2) zero(6);
    if ((k == 7 || k == 8) && m[7] + m[8] >= m[2] && m[k] > 0) zero(k);
    if ((k == 9 || k == 10) && m[9] + m[10] >= m[1] && m[k] > 0) zero(k);
    if (k == 11 && f == kAnulareAsimmetrica && m[11] > m[5] - m[12] && m[11] > 0) zero(11);
    if (k == 12) {
        if (m[12] < 0) {
            txtSez[12].SetText(rt::format_number(-m[12], "0.####"));
            return;
        }
        const double limite = std::abs(m[5] - m[11] - 0.5);
        if (std::abs(m[12]) > m[5] - m[11] - 0.5 && m[12] > 0 && m[5] > 0)
            txtSez[12].SetText(rt::format_number(limite, "0.####"));
    }
}

void FrmSezTipo::Anteprima(int dimensione) {
    auto& p = Picture3;
    p.cls();
    if (IndiceSezioneTipo < 1) return;
    const DatiSezioneTipo d = Dati();
    const Contorno c = ContornoSezioneTipo(d);
    if (c.empty()) return;
    double x0 = std::numeric_limits<double>::max(), x1 = -x0, y0 = x0, y1 = -x0;
    for (const Punto& q : c) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    const double e = std::max(x1 - x0, y1 - y0);
    if (!(e > 0)) return;
    const double lato = e + 20;
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    // Square scale, the shape centred with 10 cm of margin; y upwards on the picture.
    p.scale(cx - lato / 2, -(cy + lato / 2), cx + lato / 2, -(cy - lato / 2));
    p.set_draw_width(1);
    const platform::Color verde = platform::qb_color(2), rosso = platform::qb_color(12);
    const int f = IndiceSezioneTipo;
    const bool tondo = f == kCircolare || f == kAnulare || f == kAnulareAsimmetrica;
    if (tondo) {
        const double R = d.dim[5];
        p.circle(0, 0, R, verde);
        if (f == kAnulare && d.dim[6] > 0) p.circle(0, 0, R - d.dim[6], verde);
        if (f == kAnulareAsimmetrica && d.dim[11] > 0) p.circle(d.dim[12], 0, d.dim[11], verde);
    } else {
        for (std::size_t i = 0; i < c.size(); ++i) {
            const Punto a = c[i], b = c[(i + 1) % c.size()];
            p.line(a.x, -a.y, b.x, -b.y, verde);
        }
    }
    // The dimension being typed, in light red between two dots.
    auto quota = [&](double xa, double ya, double xb, double yb) {
        p.line(xa, -ya, xb, -yb, rosso);
        p.set_fill_style(platform::FillStyle::Solid);
        p.set_fill_color(rosso);
        p.circle(xa, -ya, 0.6 * lato / 100, rosso);
        p.circle(xb, -yb, 0.6 * lato / 100, rosso);
        p.set_fill_style(platform::FillStyle::Transparent);
    };
    const auto& m = d.dim;
    switch (dimensione) {
    case 1: quota(x0, y1 + 5, x0 + (f == kI ? m[1] : x1 - x0), y1 + 5); break;
    case 2: quota(x1 + 5, y0, x1 + 5, y1); break;
    case 3:
        if (f == kTRovescia || f == kL)
            quota(x1 + 5, y0, x1 + 5, y0 + m[3]);
        else
            quota(x1 + 5, y1 - m[3], x1 + 5, y1);
        break;
    case 4:
        if (f == kL || f == kC)
            quota(x0, y0 - 5, x0 + m[4], y0 - 5);
        else
            quota(cx - m[4] / 2, y0 - 5, cx + m[4] / 2, y0 - 5);
        break;
    case 5:
        if (f == kI)
            quota(cx - m[5] / 2, y0 - 5, cx + m[5] / 2, y0 - 5);
        else
            quota(cx - m[5], cy, cx, cy);
        break;
    case 6:
        if (f == kI)
            quota(x0 - 5, y0, x0 - 5, y0 + m[6]);
        else if (f == kScatolare)
            quota(x0, y1 + 5, x0 + m[6], y1 + 5);
        else
            quota(cx - m[5], cy, cx - m[5] + m[6], cy);
        break;
    case 7: case 8: case 9: case 10:
        if (f == kScatolareAsimmetrica) {
            // The walls of the asymmetric box, at the middle of the cavity.
            const double xm = x0 + m[9] + (x1 - x0 - m[9] - m[10]) / 2;
            const double ym = y0 + m[8] + (y1 - y0 - m[7] - m[8]) / 2;
            if (dimensione == 7) quota(xm, y1 - m[7], xm, y1);
            if (dimensione == 8) quota(xm, y0, xm, y0 + m[8]);
            if (dimensione == 9) quota(x0, ym, x0 + m[9], ym);
            if (dimensione == 10) quota(x1 - m[10], ym, x1, ym);
        }
        break;
    case 11: quota(m[12] - m[11], 0, m[12], 0); break;
    case 12: quota(0, 0, m[12], 0); break;
    default: break;
    }
    p.refresh();
}

void FrmSezTipo::cmdOK_Click() {
    // Before any shape was ever chosen there is nothing to take over: the section stays.
    if (IndiceSezioneTipo < 1) {
        Hide();
        return;
    }
    std::array<std::string, 14> testi;
    for (int k = 1; k <= 13; ++k) testi[k] = txtSez[k].Text();
    if (const auto mancante = CasellaMancante(IndiceSezioneTipo, chkSezSaldata.Value() == platform::vbChecked, testi)) {
        platform::MsgBox(kMsgCampoVuoto, platform::vbExclamation, Caption());
        if (txtSez[*mancante].usable()) txtSez[*mancante].SetFocus();
        return;
    }
    if (IndiceSezioneTipo == kPoligonale && DimSezioneTipo[13] < 3) txtSez[13].SetText("3");
    const DatiSezioneTipo d = Dati();
    if (const auto errore = ValidaSezioneTipo(d)) {
        platform::MsgBox(*errore, platform::vbExclamation, Caption());
        return;
    }
    const SezioneTipoAssunta a = AssumiSezioneTipo(d, ProfiloCorrente ? ProfiloCorrente() : ProfiloAcciaio{});
    Hide();
    if (Assumi) Assumi(a);
}

}  // namespace dunor::sez
