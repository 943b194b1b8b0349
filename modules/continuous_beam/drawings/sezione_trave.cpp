#include "modules/continuous_beam/drawings/sezione_trave.h"

#include <cmath>

#include "common/bars/quote.h"
#include "common/drawing/dxf.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "runtime/math.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr std::string_view kSegnoDiametro = "\xC3\xB8";  // ø

std::size_t u(int i) { return static_cast<std::size_t>(i); }

template <class V>
auto elemento(const V& v, int i, decltype(v[0]) altrimenti) {
    return i >= 0 && u(i) < v.size() ? v[u(i)] : altrimenti;
}

}  // namespace

int ContaFerri(std::string_view testo) {
    int n = 0;
    std::size_t da = 0;
    for (;;) {
        const std::size_t piu = testo.find('+', da);
        const std::string_view gruppo = testo.substr(da, piu == std::string_view::npos ? std::string_view::npos : piu - da);
        n += static_cast<int>(rt::val(gruppo));
        if (piu == std::string_view::npos) break;
        da = piu + 1;
    }
    return n;
}

int FerriParetePerFaccia(std::string_view testo) {
    const std::size_t p = testo.find(kSegnoDiametro);
    if (p == std::string_view::npos) return 0;
    const double n = rt::val(testo.substr(0, p));
    return n > 0 ? static_cast<int>(n / 2) : 0;
}

std::optional<DatiSezione> SezioneSullaTrave(const TraveArmature& t, const StatoArmature& a, const SceltaStaffe& sc,
                                             int k, const TestiSezione& testi, double Yb, double HMax,
                                             double AltQuote) {
    const int n = t.n;
    if (k < 0 || k > n + 1) return std::nullopt;
    const double L = elemento(t.L, k, 0.0);
    if (L <= 0) return std::nullopt;
    DatiSezione s;
    s.k = k;
    s.Tipo = elemento(t.TipoSezione, k, 0);
    if (s.Tipo != 1 && s.Tipo != 2) return std::nullopt;
    s.Yb = Yb;
    s.HMax = HMax;
    s.B = elemento(t.BaseMaggiore, k, 0.0);
    s.H = elemento(t.AltezzaTotale, k, 0.0);
    s.BaseAnima = elemento(t.BaseAnima, k, 0.0);
    s.AltezzaAla = elemento(t.AltezzaAla, k, 0.0);
    s.BaseMaggiore = s.B;
    s.Copriferro = t.Copriferro;
    const bool sbalzo = k == 0 || k == n + 1;
    s.hs = sbalzo ? s.H - 2 * t.Copriferro : elemento(t.H, k, 0.0);
    s.SezioneCampata = !sbalzo && s.Tipo == 1;
    // The support it is measured from, in the editor's abscissas, and the middle of k.
    const int appoggio = k == 0 ? 1 : k;
    const double xs = elemento(t.XA, appoggio, 0.0);
    const double xm = k == 0 ? xs - L / 2 : xs + L / 2;
    if (s.Tipo == 1)
        s.X1 = !sbalzo && s.B > s.H ? xm - s.B / 2 : xm - s.B - 10;
    else
        s.X1 = xm - s.B;
    s.ArmSuperiore = testi.ArmSuperiore;
    s.ArmInferiore = testi.ArmInferiore;
    s.FerriParete = testi.FerriParete;
    s.AltQuote = AltQuote;
    s.NumBracci = elemento(sc.NumBracciStaffe, k, 0);
    if (s.NumBracci != 4) s.NumBracci = 2;
    const int j = elemento(sc.BloccoStaffeCampata, k, 0);
    if (j >= 1 && j <= a.NumStaffe && BloccoCopreMezzeria(t, a, j, k)) {
        s.Chiusura = a.Staffe.ChiusuraStaf(j);
        s.Lancio = a.Staffe.LancStaf(j);
    } else {
        // No block of this span at its middle: a closed stirrup all the same.
        s.Chiusura = 135;
        s.Lancio = t.AncStaf;
    }
    return s;
}

void ChiusuraAngolo(DisegnoSezione& g, int chiusura, double cx, double cy, double r, double L, int passo,
                    const char* tag, bool cappuccio) {
    const auto tratto = [&](double x1, double y1, double x2, double y2) {
        g.elementi.push_back({TrattoSezione{x1, y1, x2, y2, StratoSezione::Staffa}, passo, tag});
    };
    const double q = 1 / std::sqrt(2.0);
    if (chiusura == 135) {
        g.elementi.push_back({ArcoSezione{cx, cy, r, rt::kPi / 4, 5 * rt::kPi / 4}, passo, tag});
        const double ax = cx + r * q, ay = cy + r * q;
        tratto(ax, ay, ax + L * q, ay - L * q);
        const double bx = cx - r * q, by = cy - r * q;
        tratto(bx, by, bx + L * q, by - L * q);
    } else if (chiusura == 180) {
        g.elementi.push_back({ArcoSezione{cx, cy, r, 0, 3 * rt::kPi / 2}, passo, tag});
        tratto(cx + r, cy, cx + r, cy - L);
        tratto(cx, cy - r, cx + L, cy - r);
    } else if (chiusura == 90 && cappuccio) {
        const double xa = cx - r, ya = cy + r;
        tratto(xa, ya, xa + r, ya);
        tratto(xa, ya, xa, ya - r);
    }
}

namespace {

const char* colore_dxf(StratoSezione s) {
    switch (s) {
        case StratoSezione::Contorno: return "     2";
        case StratoSezione::Staffa: return "     1";
        case StratoSezione::Quota: return "     8";
    }
    return "     1";
}
int colore(StratoSezione s) {
    switch (s) {
        case StratoSezione::Contorno: return 0;
        case StratoSezione::Staffa: return 12;
        case StratoSezione::Quota: return 7;
    }
    return 12;
}

bool in_esportazione() { return Disegno.EsportazioneDXF && !Disegno.DisegnoSuSchermo; }

struct Disegnatore {
    void operator()(const TrattoSezione& t) const {
        auto& d = Disegno;
        d.ColoreDis = colore(t.strato);
        d.ColoreDXF = colore_dxf(t.strato);
        d.UsaCoordAss = 0;
        d.X1 = t.x1;
        d.Y1 = t.y1;
        d.X2 = t.x2;
        d.Y2 = t.y2;
        Linea();
    }
    void operator()(const ArcoSezione& a) const {
        auto& d = Disegno;
        d.ColoreDis = 12;
        d.ColoreDXF = "     1";
        Arco(a.xc, -a.yc, a.r, 12, a.inizio, a.fine);
        if (in_esportazione()) ArcoDXF(a.xc, -a.yc, a.r, a.inizio * 180 / rt::kPi, a.fine * 180 / rt::kPi);
    }
    void operator()(const PuntoSezione& p) const {
        auto& d = Disegno;
        d.ColoreDis = 12;
        d.ColoreDXF = "     1";
        Cerchio(p.x, -p.y, p.d, 12);
        d.XPolilinea1 = p.x;
        d.YPolilinea1 = p.y + p.d / 2;
        d.XPolilinea2 = p.x;
        d.YPolilinea2 = p.y - p.d / 2;
        d.SpessorePolilinea = 1;
        if (in_esportazione()) CerchioPienoDXF();
    }
    void operator()(const TestoSezione& t) const {
        auto& d = Disegno;
        d.ColoreTesto = 0;
        d.ColoreDXF = "     1";
        TestoSulFoglio(t.testo, t.x, t.y, t.altezza, t.angolo);
    }
    void operator()(const QuotaSezione& q) const {
        auto& d = Disegno;
        d.ColoreDis = 7;
        d.ColoreDXF = "     8";
        DisegnaQuota(q.x1, q.y1, q.x2, q.y2, q.offset, 4, "Q_BC");
    }
};

}  // namespace

void DisegnaSezione(platform::Surface& pic, const DisegnoSezione& g) {
    auto& d = Disegno;
    platform::Surface* prima = d.PicDisegno;
    d.PicDisegno = &pic;
    struct Ripristino {
        platform::Surface* p;
        ~Ripristino() { Disegno.PicDisegno = p; }
    } ripristino{prima};
    pic.set_fill_color(platform::qb_color(12));
    pic.set_fill_style(platform::FillStyle::Solid);
    for (const auto& p : g.elementi) {
        rt::run_trapped(p.tag, [&](int& cl) {
            cl = p.passo;
            std::visit(Disegnatore{}, p.e);
        });
    }
    d.ColoreDis = 12;
    d.ColoreDXF = "     1";
}

}  // namespace dunor
