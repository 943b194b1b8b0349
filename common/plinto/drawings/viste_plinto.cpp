#include "common/plinto/drawings/viste_plinto.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/bars/quote.h"
#include "common/drawing/banda_titolo.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "runtime/format.h"
#include "runtime/checked.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDimFont = 8.25;  // the labels' font size, also used as drawing units
const double kR2 = std::sqrt(2.0);

bool Verticale(double angolo) { return std::fabs(angolo - kPi / 2) < 1e-12; }

double Segno(double v) { return v < 0 ? -1 : 1; }

void Linea(platform::Surface& s, const SegmentoPlinto& t, int colore) {
    s.line(t.x1, -t.y1, t.x2, -t.y2, platform::qb_color(colore));
}

void Scrivi(platform::Surface& s, double x, double y, const std::string& testo) {
    s.set_current_x(x);
    s.set_current_y(-y);
    s.print(testo);
}

std::string Forza(double v, bool si) {
    return rt::format_number(std::fabs(v) * (si ? 10.0 : 1.0) / 1000, "0.0") + (si ? " kN" : " t");
}

// Where the dimensions and the plan go: on pic, nothing recorded (the views leave it so).
void SuVista(platform::Surface& pic) {
    Disegno.PicDisegno = &pic;
    Disegno.NoRegDis = true;
}

}  // namespace

SezionePlinto QuantitaSezionePlinto(const DatiPlinto& d, const GeometriaDelPlinto& g, DirezionePlinto dir) {
    SezionePlinto s;
    s.Direzione = dir;
    const bool x = dir == DirezionePlinto::X;
    s.A = x ? d.LarghezzaPlinto : d.ProfonditaPlinto;
    s.a = x ? d.LarghezzaPilastro : d.ProfonditaPilastro;
    s.e = x ? g.EccentricitaXConSegno : g.EccentricitaYConSegno;
    s.kR = x ? g.CordoloDes : g.CordoloAlto;
    s.kL = x ? g.CordoloSin : g.CordoloBasso;
    s.VerticaleR = Verticale(x ? g.InclinazioneDes : g.InclinazioneAlto);
    s.VerticaleL = Verticale(x ? g.InclinazioneSin : g.InclinazioneBasso);
    s.SmR = x ? g.SporgenzaDes : g.SporgenzaAlto;
    s.SmL = x ? g.SporgenzaSin : g.SporgenzaBasso;
    s.H = d.AltezzaPlinto;
    s.hr = std::clamp(d.AltezzaRisega, 0.0, std::max(d.AltezzaPlinto, 0.0));
    s.hm = d.AltezzaMagrone;
    s.c = d.Copriferro;
    s.F = d.ForzaVertG1 + d.ForzaVertG2 + d.ForzaVertQ;
    s.Fh = x ? d.ForzaOrizXG1 + d.ForzaOrizXG2 + d.ForzaOrizXQ : d.ForzaOrizYG1 + d.ForzaOrizYG2 + d.ForzaOrizYQ;
    s.M = x ? d.MomentoXG1 + d.MomentoXG2 + d.MomentoXQ : d.MomentoYG1 + d.MomentoYG2 + d.MomentoYQ;
    return s;
}

LivelliSezionePlinto LivelliSezione(const SezionePlinto& s, double x0, double yb) {
    LivelliSezionePlinto l;
    l.x0 = x0;
    l.yb = yb;
    l.yf = yb + s.hm;
    l.ys = yb + s.hm + s.hr;
    l.yt = yb + s.hm + s.H;
    l.yc = l.yt + 20;
    l.yl = l.yc + 10;
    l.xF = x0 + s.e;
    l.xL = l.xF - s.a / 2;
    l.xR = l.xF + s.a / 2;
    return l;
}

ContornoSezionePlinto ContornoSezione(const SezionePlinto& s, const LivelliSezionePlinto& l) {
    ContornoSezionePlinto c;
    // The column cut: dashes of 10 with gaps of 10 from xL − 10, the last the first reaching
    // xR + 5 (a bounded count, whatever the column's size).
    for (double x = l.xL - 10; c.Taglio.size() < 10000; x += 20) {
        c.Taglio.push_back({x, l.yc, x + 10, l.yc});
        if (x + 10 >= l.xR + 5) break;
    }
    auto& v = c.Lati;
    const double dx = l.x0 + s.A / 2, sx = l.x0 - s.A / 2;
    v.push_back({l.xR, l.yc, l.xR, l.yt});
    if (s.VerticaleR) {
        v.push_back({dx, l.yt, l.xR, l.yt});
        v.push_back({dx, l.yt, dx, l.ys});
    } else {
        v.push_back({l.xR + s.kR, l.yt, l.xR, l.yt});
        v.push_back({l.xR + s.kR, l.yt, dx, l.ys});
    }
    v.push_back({dx, l.ys, dx, l.yf});
    if (s.SmR == 0) {
        v.push_back({dx, l.yf, dx, l.yb});
    } else {
        v.push_back({dx, l.yf, dx + s.SmR, l.yf});
        v.push_back({dx + s.SmR, l.yf, dx + s.SmR, l.yb});
        v.push_back({dx + s.SmR, l.yb, dx, l.yb});
    }
    v.push_back({dx, l.yb, sx, l.yb});
    if (s.SmL == 0) {
        v.push_back({sx, l.yb, sx, l.yf});
    } else {
        v.push_back({sx, l.yb, sx - s.SmL, l.yb});
        v.push_back({sx - s.SmL, l.yb, sx - s.SmL, l.yf});
        v.push_back({sx - s.SmL, l.yf, sx, l.yf});
    }
    v.push_back({sx, l.yf, dx, l.yf});
    v.push_back({sx, l.yf, sx, l.ys});
    if (s.VerticaleL) {
        v.push_back({sx, l.yt, sx, l.ys});
        v.push_back({sx, l.yt, l.xL, l.yt});
    } else {
        v.push_back({l.xL - s.kL, l.yt, sx, l.ys});
        v.push_back({l.xL - s.kL, l.yt, l.xL, l.yt});
    }
    v.push_back({l.xL, l.yt, l.xL, l.yc});
    return c;
}

CarichiSezionePlinto CarichiSezione(const SezionePlinto& s, const LivelliSezionePlinto& l, bool si) {
    CarichiSezionePlinto c;
    const double b = 10 / kR2, xF = l.xF, yl = l.yl;
    if (s.F != 0) {
        c.Tratti.push_back({xF, yl + 50, xF, yl});
        c.Tratti.push_back({xF, yl, xF - b, yl + b});
        c.Tratti.push_back({xF, yl, xF + b, yl + b});
        c.Etichette.push_back({xF + 5, yl + 2.5 * kDimFont, Forza(s.F, si)});
    }
    if (s.Fh != 0) {
        const double sg = Segno(s.Fh), tx = xF - sg * s.a / 2;
        c.Tratti.push_back({tx - 50 * sg, yl, tx, yl});
        c.Tratti.push_back({tx, yl, tx - sg * b, yl + b});
        c.Tratti.push_back({tx, yl, tx - sg * b, yl - b});
        c.Etichette.push_back({tx - 38 * sg, yl + 1.5 * kDimFont, Forza(s.Fh, si)});
    }
    if (s.M != 0) {
        const double sg = Segno(s.M), px = xF + sg * 40 / kR2, py = yl + 40 / kR2;
        c.Arco = true;
        c.XArco = xF;
        c.YArco = yl;
        c.Tratti.push_back({px, py, px, py + 8});
        c.Tratti.push_back({px, py - 1, px - 10 * sg, py - 1});
        c.Etichette.push_back({px - 3 * sg, py - 1 + 3 * kDimFont, Forza(s.M, si) + "\xC2\xB7m"});
    }
    return c;
}

double QuotaPlinto::Lunghezza() const { return std::hypot(x2 - x1, y2 - y1); }

namespace {
void Aggiungi(std::vector<QuotaPlinto>& q, QuotaPlinto v) {
    if (v.Lunghezza() != 0) q.push_back(v);
}
}  // namespace

std::vector<QuotaPlinto> QuoteRiga1(const SezionePlinto& s, const LivelliSezionePlinto& l, double offset,
                                    double spostamento) {
    std::vector<QuotaPlinto> q;
    const double sx = l.x0 - s.A / 2, dx = l.x0 + s.A / 2;
    Aggiungi(q, {sx, l.yb, l.xL, l.yb, offset, spostamento});
    Aggiungi(q, {l.xL, l.yb, l.xR, l.yb, offset, spostamento});
    Aggiungi(q, {l.xR, l.yb, dx, l.yb, offset, spostamento});
    return q;
}

std::vector<QuotaPlinto> QuoteRiga2(const SezionePlinto& s, const LivelliSezionePlinto& l, double offset,
                                    double spostamento) {
    std::vector<QuotaPlinto> q;
    const double sx = l.x0 - s.A / 2, dx = l.x0 + s.A / 2;
    Aggiungi(q, {sx - s.SmL, l.yb, sx, l.yb, offset, spostamento});
    Aggiungi(q, {sx, l.yb, dx, l.yb, offset, spostamento});
    Aggiungi(q, {dx, l.yb, dx + s.SmR, l.yb, offset, spostamento});
    return q;
}

std::vector<QuotaPlinto> QuoteAltezze(const SezionePlinto& s, const LivelliSezionePlinto& l, double offset) {
    std::vector<QuotaPlinto> q;
    // At the blinding's left edge as drawn (the footing's edge where the projection is excluded).
    const double x = l.x0 - s.A / 2 - s.SmL;
    Aggiungi(q, {x, l.yb, x, l.yf, offset, 0});
    Aggiungi(q, {x, l.yf, x, l.ys, offset, 0});
    Aggiungi(q, {x, l.ys, x, l.yt, offset, 0});
    return q;
}

FerriSezionePlinto FerriSezione(const SezionePlinto& s, const LivelliSezionePlinto& l, const StatoArmature& a,
                                int NumFerriDirX) {
    FerriSezionePlinto f;
    const auto& F = a.Ferri;
    const int n = std::min(a.NumFerri, F.Capacita());
    const int nx = std::clamp(NumFerriDirX, 0, n);
    const bool sezX = s.Direzione == DirezionePlinto::X;
    // This section's own records lie in it; the other direction's are cut by it.
    const int da_propri = sezX ? 1 : nx + 1, a_propri = sezX ? nx : n;
    const int da_altri = sezX ? nx + 1 : 1, a_altri = sezX ? n : nx;
    const double r = kRaggioPuntoPlinto, c = s.c;
    const double sx = l.x0 - s.A / 2, dx = l.x0 + s.A / 2;

    // Each cut record's dots take its own colour, the plain ones and the mid-depth ones apart,
    // so the selected record lights its own dots wherever it stands in the table.
    std::vector<int> piani, medi;
    for (int i = da_altri; i <= a_altri; ++i) {
        const int colore = i == a.FerroSel ? 12 : 4;
        const bool medio = rt::trim(F.TipoFerro(i)) == "pie_med";
        // A count past any footing (a record read from a file) draws no dots rather than
        // exhausting the memory.
        const long nf = rt::checked_count(std::max(0, F.NumFerriGruppo(i))).value_or(0);
        for (long k = 0; k < nf; ++k) (medio ? medi : piani).push_back(colore);
    }
    const auto fila = [&](const std::vector<int>& col, double y) {
        const int m = static_cast<int>(col.size());
        for (int k = 0; k < m; ++k) {
            const double x = m == 1 ? l.xF : l.xL + k * s.a / (m - 1);
            f.Punti.push_back({x, y, col[static_cast<std::size_t>(k)]});
        }
    };
    fila(piani, l.yf + c + (sezX ? 2 * r : 0));
    fila(medi, l.yf + s.H / 2 + (sezX ? 2 * r : 0));
    const double yb1 = l.yf + c + 2 * r;
    f.Punti.push_back({sx + c + r, yb1, 4});
    f.Punti.push_back({dx - c - r, yb1, 4});
    f.Punti.push_back({sx + c + r, l.ys - 3 * r, 4});
    f.Punti.push_back({dx - c - r, l.ys - 3 * r, 4});
    const double ytop = l.yt - (sezX ? 4 : 3) * r;
    f.Punti.push_back({l.xL + c + r, ytop, 4});
    f.Punti.push_back({l.xR - c - r, ytop, 4});

    const auto polilinea = [&](int i, int colore) {
        PolilineaFerroPlinto p;
        p.record = i;
        p.colore = colore;
        p.spessore = std::max(1, F.SpessoreLinea(i));
        const std::string tipo = rt::trim(F.TipoFerro(i));
        const int nv = std::min(F.NumVertici(i), F.VerticiMax());
        int rif = 1;
        if (tipo == "pie_inf" || tipo == "pie_med") rif = 2;
        else if (tipo == "sta_pli") rif = 4;
        if (rif > nv) rif = 1;
        double livello = l.yf + c + (sezX ? 0 : r);
        if (tipo == "pie_med") livello += (s.H - 2 * c) / 2;
        if (nv < 1) return;
        const double y0 = F.YVertice(i, rif);
        for (int v = 2; v <= nv; ++v)
            p.tratti.push_back({F.XVertice(i, v - 1), F.YVertice(i, v - 1) - y0 + livello, F.XVertice(i, v),
                                F.YVertice(i, v) - y0 + livello});
        f.Polilinee.push_back(std::move(p));
    };
    for (int i = da_propri; i <= a_propri; ++i)
        if (i != a.FerroSel) polilinea(i, 4);
    if (a.FerroSel >= da_propri && a.FerroSel <= a_propri) polilinea(a.FerroSel, 12);
    return f;
}

ScalaVistaPlinto ScalaSezioniPlinto(const DatiPlinto& d, double w, double h) {
    ScalaVistaPlinto s;
    w = std::max(w, 1.0);
    h = std::max(h, 1.0);
    s.ScaleWidth = std::max(d.LarghezzaPlinto, d.ProfonditaPlinto) + 2 * d.SporgenzaMagrone + 50;
    s.ScaleHeight = s.ScaleWidth * h / w;
    const double alto = d.AltezzaPlinto + d.AltezzaMagrone + 120;
    if (alto > s.ScaleHeight) {
        s.ScaleHeight = alto;
        s.ScaleWidth = alto * w / h;
    }
    s.px = s.ScaleWidth / w;
    return s;
}

void DisegnaQuotePlinto(platform::Surface& pic, const std::vector<QuotaPlinto>& q, double tick, double altezza) {
    SuVista(pic);
    QuoteSuVista quote(pic, altezza);
    for (const QuotaPlinto& d : q)
        DisegnaQuota(d.x1, d.y1, d.x2, d.y2, d.offset, tick, "Q_AC", std::nullopt,
                     d.spostamento != 0 ? std::optional<double>(d.spostamento) : std::nullopt);
}

void DisegnaContornoSezione(platform::Surface& pic, const ContornoSezionePlinto& c) {
    pic.set_draw_width(1);
    for (const auto& t : c.Taglio) Linea(pic, t, 1);
    for (const auto& t : c.Lati) Linea(pic, t, 1);
}

void DisegnaCarichiSezione(platform::Surface& pic, const CarichiSezionePlinto& c, bool etichette) {
    pic.set_draw_width(3);
    for (const auto& t : c.Tratti) Linea(pic, t, 5);
    if (c.Arco) pic.arc(c.XArco, -c.YArco, 40, kPi / 4, 3 * kPi / 4, platform::qb_color(5));
    pic.set_draw_width(1);
    if (!etichette) return;
    const platform::Color prima = pic.fore_color();
    pic.set_fore_color(platform::qb_color(0));
    pic.set_font_size(kDimFont);
    for (const auto& e : c.Etichette) Scrivi(pic, e.x, e.y, e.testo);
    pic.set_fore_color(prima);
}

namespace {

void DisegnaFerri(platform::Surface& pic, const FerriSezionePlinto& f) {
    pic.set_fill_style(platform::FillStyle::Solid);
    for (const auto& p : f.Punti) {
        pic.set_fill_color(platform::qb_color(p.colore));
        pic.circle(p.x, -p.y, kRaggioPuntoPlinto, platform::qb_color(p.colore));
    }
    for (const auto& p : f.Polilinee) {
        pic.set_draw_width(p.spessore);
        for (const auto& t : p.tratti) Linea(pic, t, p.colore);
    }
    pic.set_draw_width(1);
    pic.set_fill_style(platform::FillStyle::Transparent);
}

}  // namespace

VistaSezionePlinto Vista_SezionePlinto(platform::Surface& pic, const DatiPlinto& d, const StatoArmature& a,
                                       int NumFerriDirX, DirezionePlinto dir, const ContestoViste& c) {
    VistaSezionePlinto v;
    const bool x = dir == DirezionePlinto::X;
    rt::run_trapped(x ? "07-VSX " : "07-VSY ", [&](int& cl) {
        cl = 1;
        const GeometriaDelPlinto g = GeometriaPlinto(d);
        v.Scala = ScalaSezioniPlinto(d, pic.width_pixels(), pic.height_pixels());
        const double px = v.Scala.px;
        pic.set_auto_redraw(true);
        pic.cls();
        pic.scale(0, 0, v.Scala.ScaleWidth, v.Scala.ScaleHeight);
        BandaTitolo(pic, v.Scala.ScaleWidth, x ? "Sezione Plinto X-X" : "Sezione Plinto Y-Y");
        Disegno.PicDisegno = &pic;
        const double YOrigine = -v.Scala.ScaleHeight / 2;
        v.Sezione = QuantitaSezionePlinto(d, g, dir);
        v.Livelli = LivelliSezione(v.Sezione, v.Scala.ScaleWidth / 2, 2 * YOrigine + 40 * px);
        cl = 2;
        v.Carichi = CarichiSezione(v.Sezione, v.Livelli, c.SI());
        DisegnaCarichiSezione(pic, v.Carichi, true);
        v.Contorno = ContornoSezione(v.Sezione, v.Livelli);
        DisegnaContornoSezione(pic, v.Contorno);
        cl = 3;
        const double riga1 = -(v.Sezione.hm - 1) * px;
        v.Quote = QuoteRiga1(v.Sezione, v.Livelli, riga1, 3 * px);
        // Row 2 under row 1 by 17 pixels, or by more where its figures (4 units and 3 pixels over
        // their line, 7 pixels high) would reach row 1's line: half their height clear of it.
        const double riga2 = riga1 - std::max(17 * px, 4 + (3 + 7 + 3.5) * px);
        for (const auto& q : QuoteRiga2(v.Sezione, v.Livelli, riga2, 3 * px)) v.Quote.push_back(q);
        for (const auto& q : QuoteAltezze(v.Sezione, v.Livelli, 20 * px)) v.Quote.push_back(q);
        DisegnaQuotePlinto(pic, v.Quote, 5 * px, 7 * px);
        cl = 4;
        v.Ferri = FerriSezione(v.Sezione, v.Livelli, a, NumFerriDirX);
        DisegnaFerri(pic, v.Ferri);
    });
    return v;
}

// ---- the plan

ContornoPiantaPlinto ContornoPianta(const DatiPlinto& d, const GeometriaDelPlinto& g, double XOrigine,
                                    double YOrigine) {
    ContornoPiantaPlinto c;
    const double Lpil = d.LarghezzaPilastro, Ppil = d.ProfonditaPilastro;
    const double ex = g.EccentricitaXConSegno, ey = g.EccentricitaYConSegno;
    const double S = XOrigine + Lpil / 2, P = YOrigine;
    c.Cx = S - Lpil / 2;
    c.Cy = P - Ppil / 2;
    c.Pilastro = {S + ex - Lpil, P + ey - Ppil, S + ex, P + ey};
    c.Cordolo = {c.Pilastro.x1 - g.CordoloSin, c.Pilastro.y1 - g.CordoloBasso, c.Pilastro.x2 + g.CordoloDes,
                 c.Pilastro.y2 + g.CordoloAlto};
    const double L = d.LarghezzaPlinto, B = d.ProfonditaPlinto;
    c.Plinto = {c.Cx - L / 2, c.Cy - B / 2, c.Cx + L / 2, c.Cy + B / 2};
    c.Magrone = {c.Plinto.x1 - g.SporgenzaSin, c.Plinto.y1 - g.SporgenzaBasso, c.Plinto.x2 + g.SporgenzaDes,
                 c.Plinto.y2 + g.SporgenzaAlto};
    const auto& p = c.Plinto;
    const auto& k = c.Cordolo;
    c.Spigoli = {{p.x1, p.y1, k.x1, k.y1}, {p.x2, p.y1, k.x2, k.y1}, {p.x2, p.y2, k.x2, k.y2}, {p.x1, p.y2, k.x1, k.y2}};
    const double yx = P + ey - Ppil / 3, xy = S + ex - Lpil / 3;
    c.TracciaX = {c.Magrone.x1 - 20, yx, c.Magrone.x2 + 20, yx};
    c.TracciaY = {xy, c.Magrone.y1 - 20, xy, c.Magrone.y2 + 20};
    return c;
}

namespace {

void Segmento(const SegmentoPlinto& t) {
    Disegno.X1 = t.x1, Disegno.Y1 = t.y1, Disegno.X2 = t.x2, Disegno.Y2 = t.y2;
    dunor::Linea();
}

void Rettangolo(const RettangoloPlinto& r, bool tratteggiato) {
    const SegmentoPlinto lati[4] = {
        {r.x1, r.y1, r.x2, r.y1}, {r.x2, r.y1, r.x2, r.y2}, {r.x2, r.y2, r.x1, r.y2}, {r.x1, r.y2, r.x1, r.y1}};
    for (const auto& t : lati) {
        if (t.x1 == t.x2 && t.y1 == t.y2) continue;
        if (tratteggiato) LineaTratteggiata(t.x1, t.y1, t.x2, t.y2, 5, 3);
        else Segmento(t);
    }
}

}  // namespace

ContornoPiantaPlinto PiantaPlinto(const DatiPlinto& d, const GeometriaDelPlinto& g, double XOrigine, double YOrigine,
                                  double unita_pixel) {
    const ContornoPiantaPlinto c = ContornoPianta(d, g, XOrigine, YOrigine);
    platform::Surface* pic = Disegno.PicDisegno;
    if (!pic) return c;
    auto& s = Disegno;
    s.XMinDis = s.XMaxDis = s.YMinDis = s.YMaxDis = 0;
    s.UsaCoordAss = 0;
    s.ColoreDis = 6;
    s.ColoreDXF = "     4";
    pic->set_draw_width(1);
    Rettangolo(c.Pilastro, true);
    Rettangolo(c.Cordolo, true);
    for (const auto& t : c.Spigoli)
        if (t.x1 != t.x2 || t.y1 != t.y2) LineaTratteggiata(t.x1, t.y1, t.x2, t.y2, 5, 3);
    Rettangolo(c.Magrone, false);
    Rettangolo(c.Plinto, false);
    pic->set_draw_style(platform::DrawStyle::DashDot);
    Segmento(c.TracciaX);
    Segmento(c.TracciaY);
    pic->set_draw_style(platform::DrawStyle::Solid);
    const double font = pic->font().size;
    const double su = 2 * font * unita_pixel;
    Scrivi(*pic, c.TracciaX.x1, c.TracciaX.y1 + su, "X");
    Scrivi(*pic, c.TracciaX.x2 - 10, c.TracciaX.y2 + su, "X");
    Scrivi(*pic, c.TracciaY.x1 + 5, c.TracciaY.y1 + 2 * font, "Y");
    Scrivi(*pic, c.TracciaY.x2 + 5, c.TracciaY.y2, "Y");
    pic->set_draw_width(1);
    return c;
}

VistaPiantaPlinto Vista_PiantaPlinto(platform::Surface& pic, const DatiPlinto& d, double alto) {
    VistaPiantaPlinto v;
    rt::run_trapped("07-VP ", [&](int& cl) {
        cl = 1;
        const GeometriaDelPlinto g = GeometriaPlinto(d);
        const double w = std::max(1, pic.width_pixels()), h = std::max(1, pic.height_pixels());
        const double L = d.LarghezzaPlinto, B = d.ProfonditaPlinto, Sm = d.SporgenzaMagrone;
        pic.set_auto_redraw(true);
        pic.cls();
        v.ScaleTop = alto;
        // Wide enough for the plan's width and tall enough for its depth, whichever governs on
        // this picture: a deeper footing on a tall picture is not cut at the sides.
        v.ScaleWidth = std::max(L + 2 * Sm + 50, (B + 2 * Sm + 30) * w / h);
        v.ScaleHeight = v.ScaleWidth * h / w;
        pic.scale(0, alto, v.ScaleWidth, alto + v.ScaleHeight);
        v.UnitaPixelPianta = v.ScaleWidth / w;
        const double XOrigine = v.ScaleWidth / 2, YOrigine = -v.ScaleHeight / 2 - 9 * v.UnitaPixelPianta;
        pic.set_font_size(kDimFont);
        SuVista(pic);
        Disegno.DisegnoSuSchermo = true;
        cl = 2;
        v.Contorno = PiantaPlinto(d, g, XOrigine, YOrigine, v.UnitaPixelPianta);
        Disegno.DisegnoSuSchermo = false;
        cl = 3;
        // The band over the plan, its title one pixel lower than the other views'.
        BandaTitolo(pic, 0, alto, v.ScaleWidth, "");
        const platform::Color prima = pic.fore_color();
        pic.set_fore_color(platform::qb_color(15));
        pic.set_current_x(15 * v.UnitaPixelPianta);
        pic.set_current_y(alto + 3 * v.UnitaPixelPianta);
        pic.print("Pianta Plinto");
        pic.set_fore_color(prima);
        pic.set_fill_style(platform::FillStyle::Transparent);
    });
    Disegno.DisegnoSuSchermo = false;
    return v;
}

ImmaginePiantaPlinto DisegnaImmaginePianta(platform::Surface& Pic0, const DatiPlinto& d, const ContestoViste& c) {
    ImmaginePiantaPlinto im;
    bool disegnata = false;
    rt::run_trapped("07-VPR ", [&](int& cl) {
        cl = 1;
        const GeometriaDelPlinto g = GeometriaPlinto(d);
        if (Pic0.width_pixels() != 700 || Pic0.height_pixels() != 250) {
            if (c.Ridimensiona) c.Ridimensiona(Pic0, 700, 250);
            else Pic0.resize(700, 250);
        }
        Pic0.set_auto_redraw(true);
        Pic0.cls();
        const double L = d.LarghezzaPlinto, B = d.ProfonditaPlinto, Sm = d.SporgenzaMagrone;
        im.ScaleWidth = L + 2 * B + 4 * Sm + 380;
        im.ScaleHeight = im.ScaleWidth * 250 / 700;
        if (B + 2 * Sm + 100 > im.ScaleHeight) {
            im.ScaleHeight = B + 2 * Sm + 100;
            im.ScaleWidth = im.ScaleHeight * 700 / 250;
        }
        Pic0.scale(0, 0, im.ScaleWidth, im.ScaleHeight);
        const double p = im.p = im.ScaleWidth / 700;
        im.xP = 50 + Sm + L / 2;
        const double YOrigine = -(im.ScaleHeight / 2 - 30);
        SuVista(Pic0);
        Disegno.DisegnoSuSchermo = true;
        im.Contorno = PiantaPlinto(d, g, im.xP, YOrigine, p);
        Disegno.DisegnoSuSchermo = false;
        // The plan's lower blinding edge: both sections stand on it.
        im.yb = im.Contorno.Magrone.y1;
        cl = 2;
        Pic0.set_font_name("Arial");
        Pic0.set_font_bold(true);
        Pic0.set_font_size(7);
        Pic0.set_fore_color(platform::qb_color(0));
        Scrivi(Pic0, im.ScaleWidth / 2 - 80, im.yb - 45, "Pianta e sezioni del plinto");
        const auto& pl = im.Contorno.Plinto;
        const auto& mg = im.Contorno.Magrone;
        std::vector<QuotaPlinto>& q = im.QuotePianta;
        Aggiungi(q, {mg.x1, im.yb, pl.x1, im.yb, -20 * p, 3 * p});
        Aggiungi(q, {pl.x1, im.yb, pl.x2, im.yb, -20 * p, 3 * p});
        Aggiungi(q, {pl.x2, im.yb, mg.x2, im.yb, -20 * p, 3 * p});
        Aggiungi(q, {mg.x1, mg.y1, mg.x1, pl.y1, 20 * p, 0});
        Aggiungi(q, {mg.x1, pl.y1, mg.x1, pl.y2, 20 * p, 0});
        Aggiungi(q, {mg.x1, pl.y2, mg.x1, mg.y2, 20 * p, 0});
        DisegnaQuotePlinto(Pic0, q, 5 * p, 7 * p);
        cl = 3;
        const auto sezione = [&](DirezionePlinto dir, double x0, const char* etichetta) {
            VistaSezionePlinto v;
            v.Scala = {im.ScaleWidth, im.ScaleHeight, p};
            v.Sezione = QuantitaSezionePlinto(d, g, dir);
            v.Livelli = LivelliSezione(v.Sezione, x0, im.yb);
            Scrivi(Pic0, x0 - 40, v.Livelli.yc + 100, etichetta);
            v.Contorno = ContornoSezione(v.Sezione, v.Livelli);
            DisegnaContornoSezione(Pic0, v.Contorno);
            v.Quote = QuoteRiga1(v.Sezione, v.Livelli, -20 * p, 3 * p);
            for (const auto& h : QuoteAltezze(v.Sezione, v.Livelli, 20 * p)) v.Quote.push_back(h);
            DisegnaQuotePlinto(Pic0, v.Quote, 5 * p, 7 * p);
            v.Carichi = CarichiSezione(v.Sezione, v.Livelli, c.SI());
            DisegnaCarichiSezione(Pic0, v.Carichi, false);
            return v;
        };
        const double x0x = im.xP + L + 2 * Sm + 100;
        im.SezioneX = sezione(DirezionePlinto::X, x0x, "Sez. X-X");
        im.SezioneY = sezione(DirezionePlinto::Y, x0x + L + 2 * Sm + 80, "Sez. Y-Y");
        disegnata = true;
    });
    Disegno.DisegnoSuSchermo = false;
    im.File = c.Immagine("_Pianta.bmp");
    // A picture that could not be drawn whole is not saved for the reports.
    if (disegnata) im.Salvata = SalvaImmagineVista(Pic0, c, "_Pianta.bmp", "07-VPR ");
    return im;
}

}  // namespace dunor
