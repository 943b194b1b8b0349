#include "common/bars/seleziona_ferro.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/bars/quote.h"
#include "common/bars/scarti_etichette.h"
#include "common/bars/tabelle_ferri.h"
#include "common/bars/tratti_ferro.h"
#include "common/finestra_calcolo.h"
#include "runtime/math.h"
#include "runtime/text.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "platform/ui/picture_box.h"

namespace dunor {
namespace {

using rt::kPi;
constexpr int kRossoChiaro = 12;

struct Riquadro {
    double x = 0, y = 0, w = 0, h = 0;  // top left corner (drawing units, Y up), width, height
    bool contiene(double px, double py) const { return px >= x && px <= x + w && py >= y - h && py <= y; }
};

// The box of a label: as wide and as high as its text measures, the blanks that pad the table's
// fixed-length member included: the box is the whole member's, however much of it shows.
Riquadro riquadro(platform::Surface& pic, std::string_view testo, double x, double y, double extra = 0) {
    return {x, y, pic.text_width(testo) + extra, pic.text_height(testo)};
}

void incornicia(platform::Surface& pic, const Riquadro& r) {
    pic.box(r.x, -r.y, r.x + r.w, -(r.y - r.h), platform::qb_color(ferri::kGrigio));
}

void quadratino(platform::Surface& pic, double x, double y, double lato) {
    pic.box(x - lato / 2, -y - lato / 2, x + lato / 2, -y + lato / 2, platform::qb_color(kRossoChiaro));
}

// The label's font for measuring it; a row without a size or a name keeps the picture's.
void font_misura(platform::Surface& pic, std::string_view nome, double dimensione) {
    const std::string n = rt::trim(nome);
    if (!n.empty()) pic.set_font_name(n);
    if (dimensione > 0) pic.set_font_size(dimensione);
}

// The signed distance of (x, y) from the line through A and B, a x + b y + c over √(a² + b²).
double distanza_retta(double ax, double ay, double bx, double by, double x, double y) {
    const double a = ay - by, b = bx - ax, c = -bx * (ay - by) - by * (bx - ax);
    if (a == 0 && b == 0) return 0;
    const double d = (a * x + b * y + c) / std::sqrt(a * a + b * b);
    return d > -0.00001 && d < 0.00001 ? 0 : d;
}

bool dentro(double x, double y, double x_min, double x_max, double y_min, double y_max, double tol) {
    return x >= x_min - tol && x <= x_max + tol && y >= y_min - tol && y <= y_max + tol;
}

void linee(platform::Surface& pic, platform::DrawStyle stile) { pic.set_draw_style(stile); }

}  // namespace

void SelezionaFerro(platform::PictureBox& pic, double tol, int primo, std::optional<int> ultimo_opt, int primo_blocco,
                    int ultimo_blocco, int modo) {
    auto& t = Armature;
    auto& f = t.Ferri;
    const int ultimo = ultimo_opt.value_or(t.NumFerri);
    const double xm = Mouse.XCursore, ym = Mouse.YCursore;
    pic.set_draw_width(1);
    pic.refresh();
    t.FerroSel = 0;
    t.StaffaSel = 0;
    t.TipoSelezione.clear();

    if (modo == 999) {
        t.TipoSelezione = "Ripart";
        linee(pic, platform::DrawStyle::Dot);
        static const char* const kEtichette[] = {"LabRip1", "LabRip2", "LabRipFond", "LabRipDent"};
        for (int k = 1; k <= 4; ++k) {
            const int riga = t.NumFerri + k;
            const Riquadro r = riquadro(pic, f.TestoFerro(riga), f.XEtichettaFi(riga), f.YEtichettaFi(riga), 50);
            if (r.contiene(xm, ym)) {
                incornicia(pic, r);
                t.TipoSelezione = kEtichette[k - 1];
            }
        }
        linee(pic, platform::DrawStyle::Solid);
    }

    if (Modulo.FormModulo != nullptr && Modulo.FormModulo->Tag() == "Selezionato") t.TipoSelezione = "Profilato";
    static const char* const kFine[] = {"Ripart",  "RipartSup", "RipartInf",  "RipartDent", "RipartFond",
                                        "LabRip1", "LabRip2",   "LabRipDent", "LabRipFond", "Profilato"};
    if (std::find(std::begin(kFine), std::end(kFine), t.TipoSelezione) != std::end(kFine)) return;

    // The bars and blocks under the pointer, within the tolerance.
    const auto su_ferro = [&](int i) {
        double d = 999;
        const int nv = f.NumVertici(i);
        for (int k = 1; k <= nv - 1; ++k) {
            const double ax = f.XVertice(i, k), ay = f.YVertice(i, k);
            const double bx = f.XVertice(i, k + 1), by = f.YVertice(i, k + 1);
            const double e = std::fabs(distanza_retta(ax, ay, bx, by, xm, ym));
            if (dentro(xm, ym, std::min(ax, bx), std::max(ax, bx), std::min(ay, by), std::max(ay, by), tol) && e < d)
                d = e;
        }
        return d <= tol;
    };
    auto& s = t.Staffe;
    const auto su_blocco = [&](int j) {
        const auto X = [&](int k) { return s.XVerticeBlocco(j, k); };
        const auto Y = [&](int k) { return s.YVerticeBlocco(j, k); };
        double x_min, x_max, y_min, y_max;
        if (Y(2) >= Y(1)) x_min = X(1), x_max = X(4), y_min = Y(3), y_max = Y(2);
        else x_min = X(3), x_max = X(2), y_min = Y(4), y_max = Y(1);
        double d = 999, d1 = 999;
        for (int k : {1, 3}) {
            const double e = distanza_retta(X(k), Y(k), X(k + 1), Y(k + 1), xm, ym);
            if (!dentro(xm, ym, x_min, x_max, y_min, y_max, tol)) continue;
            if (e < std::fabs(d)) d = e;
            if (k == 1 && e < std::fabs(d1)) d1 = e;
        }
        bool colpito = std::fabs(d) <= tol;
        // Inside the block, on the inner side of its first side.
        const double alfa = AngoloSegmento(X(1), Y(1), X(3), Y(3)).value_or(0);
        const double w = (Y(3) - Y(1)) / std::cos(alfa * kPi / 180);
        if (d1 < 0 && std::fabs(d1) <= w) colpito = true;
        if (alfa == 90 && dentro(xm, ym, x_min, x_max, y_min, y_max, 0)) colpito = true;
        return colpito;
    };
    // A label the view's placement moved off its laid place yields the press to a bar or block
    // there: the placement must not take a bar from under the pointer.
    bool sotto = false;
    for (int i = primo; i <= ultimo && !sotto; ++i) sotto = su_ferro(i);
    for (int j = primo_blocco; j <= ultimo_blocco && !sotto; ++j) sotto = su_blocco(j);
    const auto preso = [&](const Riquadro& r, const ScartoEtichetta& sc) {
        return r.contiene(xm, ym) && ((sc.dx == 0 && sc.dy == 0) || !sotto);
    };

    // Labels first: a click on a label over its bar takes the label.
    linee(pic, platform::DrawStyle::Dot);
    const auto scegli = [&](const char* cosa, int i, const Riquadro& r) {
        incornicia(pic, r);
        t.TipoSelezione = cosa;
        t.FerroSel = f.NumPosizione(i);
    };
    for (int i = primo; i <= ultimo; ++i) {
        const std::string tipo = rt::trim(f.TipoFerro(i));
        font_misura(pic, f.FontFiNome(i), f.FontFiDim(i));
        if (ferri::ferro_attesa(tipo)) {
            const ScartoEtichetta s1 = SpostamentoEtichetta(pic, {i, QualeEtichetta::Ferro1});
            const Riquadro r1 = riquadro(pic, f.EtichettaFe1(i), f.XEtichettaFe1(i) + s1.dx, f.YEtichettaFe1(i) + s1.dy);
            if (preso(r1, s1)) {
                f.DescrizioneFerro(0) = "1";
                scegli("LabFer", i, r1);
            }
            const ScartoEtichetta s2 = SpostamentoEtichetta(pic, {i, QualeEtichetta::Ferro2});
            const Riquadro r2 = riquadro(pic, f.EtichettaFe2(i), f.XEtichettaFe2(i) + s2.dx, f.YEtichettaFe2(i) + s2.dy);
            if (preso(r2, s2)) {
                f.DescrizioneFerro(0) = "2";
                scegli("LabFer", i, r2);
            }
        } else {
            double x = f.XEtichettaFi(i), y = f.YEtichettaFi(i);
            if (Modulo.IndiceModulo == 5 && f.NumVertici(i) == 4) {
                x = f.XEtichettaFe1(i), y = f.YEtichettaFe1(i);
            } else if (tipo == "mol_sin" || tipo == "mol_des") {
                x -= 12, y += 3;
            }
            // Where the view's placement put the label.
            const ScartoEtichetta sf = SpostamentoEtichetta(pic, {i, QualeEtichetta::Ferro});
            const Riquadro r = riquadro(pic, f.TestoFerro(i), x + sf.dx, y + sf.dy);
            if (preso(r, sf)) scegli("LabFer", i, r);
        }
        font_misura(pic, f.FontPosNome(i), f.FontPosDim(i));
        double xp = f.XEtichettaPos(i);
        if (tipo == "mol_sin") xp -= 12;
        else if (tipo == "mol_des") xp += 12;
        const ScartoEtichetta sp = SpostamentoEtichetta(pic, {i, QualeEtichetta::Posizione});
        const std::string pos = "Pos." + std::to_string(f.NumPosizione(i));
        const Riquadro rp = riquadro(pic, pos, xp + sp.dx, f.YEtichettaPos(i) + sp.dy);
        // The position label stands for its bar's first vertex: moved away, it still answers a
        // press at that vertex where it was laid (as it did there before it moved).
        const bool al_vertice = (sp.dx != 0 || sp.dy != 0) && riquadro(pic, pos, xp, f.YEtichettaPos(i)).contiene(xm, ym) &&
                                f.NumVertici(i) >= 1 && std::fabs(f.XVertice(i, 1) - xm) <= tol &&
                                std::fabs(f.YVertice(i, 1) - ym) <= tol;
        if (preso(rp, sp) || al_vertice) scegli("LabPos", i, rp);
    }
    linee(pic, platform::DrawStyle::Solid);
    if (t.TipoSelezione == "LabFer" || t.TipoSelezione == "LabPos") return;

    for (int i = primo; i <= ultimo; ++i) {
        if (su_ferro(i)) {
            for (int k = 1; k <= f.NumVertici(i); ++k) quadratino(pic, f.XVertice(i, k), f.YVertice(i, k), tol);
            t.TipoSelezione = "Long";
            t.FerroSel = f.NumPosizione(i);
        }
    }

    for (int j = primo_blocco; j <= ultimo_blocco; ++j) {
        if (su_blocco(j)) {
            for (int k = 1; k <= 4; ++k) quadratino(pic, s.XVerticeBlocco(j, k), s.YVerticeBlocco(j, k), tol);
            t.TipoSelezione = "Staf";
            t.StaffaSel = s.NumPosizioneBlocco(j);
        }
    }
}

void EvidenziaVertici(platform::PictureBox& pic, std::string_view cosa, double scala) {
    pic.set_auto_redraw(false);
    pic.set_draw_width(1);
    const double lato = scala * Mouse.TollSelezione;
    auto& t = Armature;
    if (cosa == "Long") {
        const int i = t.FerroSel;
        for (int k = 1; k <= t.Ferri.NumVertici(i); ++k)
            quadratino(pic, t.Ferri.XVertice(i, k), t.Ferri.YVertice(i, k), lato);
    } else if (cosa == "Staf") {
        const int j = t.StaffaSel;
        for (int k = 1; k <= 4; ++k) quadratino(pic, t.Staffe.XVerticeBlocco(j, k), t.Staffe.YVerticeBlocco(j, k), lato);
    }
}

}  // namespace dunor
