#include "modules/sections/dialogs/frm_irrigidenti.h"

#include "common/steel/irrigidenti.h"
#include "modules/sections/dialogs/frm_sez_tipo.h"
#include "platform/draw/surface.h"
#include "runtime/numbers.h"

namespace dunor::sez {

namespace {

constexpr platform::Color kNero = 0x000000;

// One L on a face of a vertical web, at height y: the leg along x from the face (dir +1 the
// first face, on the right; −1 the opposite one), the lip down from its end.
void Irrigidente(platform::Surface& s, double faccia, double y, double dir) {
    const double a = 11, b = 1.6, c = 5;
    const double xe = faccia + dir * a;
    s.line(faccia, y - b / 2, xe, y - b / 2, kNero);
    s.line(xe, y - b / 2, xe, y + c, kNero);
    s.line(xe, y + c, xe - dir * b, y + c, kNero);
    s.line(xe - dir * b, y + c, xe - dir * b, y + b / 2, kNero);
    s.line(xe - dir * b, y + b / 2, faccia, y + b / 2, kNero);
}

}  // namespace

std::vector<platform::Image> ImmaginiIrrigidenti() {
    std::vector<platform::Image> v;
    for (int tipo = 1; tipo <= 9; ++tipo) {
        const acciaio::DisposizioneIrrigidenti d = acciaio::Disposizione(tipo);
        platform::Surface s(48, 48);
        s.set_back_color(0xFFFFFF);
        s.scale(0, 0, 48, 48);
        const double x1 = 22, x2 = 26;  // the web's faces
        s.box(x1, 2, x2, 46, 0x808080, true);
        s.line(x1, 2, x1, 46, kNero);
        s.line(x2, 2, x2, 46, kNero);
        const double ys[3][3] = {{24, 0, 0}, {15, 33, 0}, {9, 24, 39}};
        const double* y = ys[d.Posizioni - 1];
        for (int i = 0; i < d.PrimaFaccia; ++i) Irrigidente(s, x2, y[i], 1);
        for (int i = 0; i < d.FacciaOpposta; ++i) Irrigidente(s, x1, y[i], -1);
        v.push_back(s.render());
    }
    return v;
}

FrmIrrigidenti::FrmIrrigidenti() : Form("frmIrrigidenti") {
    SetCaption("Irrigiditori longitudinali");
    Move(0, 0, 5400, 6000);
    set_client_size_twips(5280, 5480);
    auto& l0 = Label1.add(0, *this);
    l0.SetCaption("Tipologia degli irrigidenti longitudinali");
    l0.set_geometry_twips(120, 120, 5000, 255);
    cmbIrrigid.set_geometry_twips(120, 420, 1500, 780);
    cmbIrrigid.set_images(ImmaginiIrrigidenti());
    picIrrigid.set_geometry_twips(120, 1320, 5040, 3000);
    picIrrigid.SetBackColor(0xFFFFFF);
    for (int i = 0; i < 3; ++i) {
        txtIrrig.add(i, picIrrigid).SetText("0");
        LB_UniMis.add(i, picIrrigid).SetCaption("mm ");
    }
    auto& l1 = Label1.add(1, *this);
    l1.SetCaption("Interasse irrigiditori");
    l1.set_geometry_twips(120, 4470, 2200, 255);
    txtIrrig.add(3, *this).SetText("0");
    txtIrrig[3].set_geometry_twips(2400, 4430, 800, 300);
    LB_UniMis.add(3, *this).SetCaption("mm");
    LB_UniMis[3].set_geometry_twips(3280, 4470, 500, 255);
    cmdOK.SetCaption("OK");
    cmdOK.set_geometry_twips(1300, 4950, 1200, 380);
    cmdAnnulla.SetCaption("Annulla");
    cmdAnnulla.set_geometry_twips(2800, 4950, 1200, 380);

    cmbIrrigid.Click = [this] { cmbIrrigid_Click(); };
    txtIrrig.on(&platform::TextBox::GotFocus, [this](int i) {
        txtIrrig[i].SetSelStart(0);
        txtIrrig[i].SetSelLength(static_cast<int>(txtIrrig[i].Text().size()));
    });
    txtIrrig.on(&platform::TextBox::KeyPress, [this](int i, int& k) { FiltroVirgola(txtIrrig[i].Text(), k, false); });
    // An empty box, or one holding a lone comma, counts 0.
    txtIrrig.on(&platform::TextBox::Change,
                [this](int i) { ValoriIrrig[static_cast<std::size_t>(i)] = NumeroVirgola(txtIrrig[i].Text()); });
    Load = [this] {
        if (!caricato_) AttivaCombo();
    };
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdAnnulla.Click = [this] { Hide(); };
    QueryUnload = [this](int& cancel, int) {
        cancel = 1;
        Hide();
    };
}

void FrmIrrigidenti::AttivaCombo() {
    caricato_ = true;
    for (int i = 1; i <= 9; ++i) cmbIrrigid.add_item("", "", i);
    cmbIrrigid.SetSelectedItem(1);
    cmbIrrigid_Click();
}

void FrmIrrigidenti::cmbIrrigid_Click() {
    TipoIrrig = cmbIrrigid.SelectedItem() >= 1 ? cmbIrrigid.SelectedItem() : 1;
    const acciaio::DisposizioneIrrigidenti d = acciaio::Disposizione(TipoIrrig);
    txtIrrig[3].SetEnabled(d.UsaInterasse);
    if (ImpostaOpzione) ImpostaOpzione(d.PiuDiDue ? 1 : 0);
    ImpostaIrrigid();
}

void FrmIrrigidenti::ImpostaIrrigid() {
    platform::PictureBox& p = picIrrigid;
    p.set_auto_redraw(true);
    p.cls();
    p.scale(0, 0, 50, 50);
    p.set_draw_width(1);
    p.set_fill_style(platform::FillStyle::Transparent);
    p.set_draw_style(platform::DrawStyle::Solid);
    // The web, seen in section.
    p.line(10, 10, 10, 40, kNero);
    p.line(15, 10, 15, 40, kNero);
    // The stiffener: a leg 25 deep and 5 thick with its lip at the end.
    p.line(15, 22.5, 40, 22.5, kNero);
    p.line_to(40, 37.5, kNero);
    p.line_to(40 - 3.64, 37.5, kNero);
    p.line_to(40 - 3.64, 27.5, kNero);
    p.line_to(15, 27.5, kNero);
    // Break lines across the web.
    const platform::Color grigio = platform::qb_color(8);
    p.set_draw_style(platform::DrawStyle::Dash);
    p.line(5, 10, 20, 10, grigio);
    p.line(5, 40, 20, 40, grigio);
    p.set_draw_style(platform::DrawStyle::Solid);
    // The arrows on the leg's thickness.
    p.line(17, 27.5, 17, 35.5, grigio);
    p.line(17, 27.5, 16.6, 28.5, grigio);
    p.line(17, 27.5, 17.4, 28.5, grigio);
    p.line(17, 22.5, 17, 19.5, grigio);
    p.line(17, 22.5, 16.6, 21.5, grigio);
    p.line(17, 22.5, 17.4, 21.5, grigio);
    // The boxes on the sketch (its units are about 100 twips across, 60 down): a above the
    // leg, b by the thickness arrows, c beside the lip.
    const double pos[3][4] = {{22, 16.2, 29.3, 17.2}, {18.5, 29.5, 25.8, 30.5}, {41.5, 28.5, 41.5, 34}};
    for (int i = 0; i < 3; ++i) {
        txtIrrig[i].Move(pos[i][0], pos[i][1], 7, 5);
        LB_UniMis[i].Move(pos[i][2], pos[i][3], 4.5, 4.3);
    }
}

void FrmIrrigidenti::cmdOK_Click() {
    const double t = SpessoreAnima ? SpessoreAnima() : 0;
    const double fy = Fyk ? Fyk() : 0;
    const auto& v = ValoriIrrig;
    const acciaio::MomentoIrrigidenti r = acciaio::MomentoInerziaIrrigidenti(TipoIrrig, v[0], v[1], v[2], v[3], t, fy);
    if (!r.Valido) {
        platform::MsgBox(r.Messaggio, platform::vbExclamation, Caption());
        return;
    }
    // A leg or a lip raised to the thickness shows as used.
    if (r.a_mm != v[0]) txtIrrig[0].SetText(rt::number_text(r.a_mm));
    if (r.c_mm != v[2]) txtIrrig[2].SetText(rt::number_text(r.c_mm));
    Hide();
    if (ScriviIsl) ScriviIsl(rt::number_text(r.Isl));
}

}  // namespace dunor::sez
