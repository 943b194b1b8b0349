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

}  // namespace dunor
