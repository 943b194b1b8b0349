#include "modules/slab_opening/reinforcement/foro_sezione_cursore.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/bars/quote.h"
#include "common/drawing/stato_disegno.h"
#include "runtime/text.h"

namespace dunor {
namespace {

constexpr double kAssente = 999;
constexpr int kMaxBarreGruppo = 20;

// The bars of a row that have a slot in the section table.
int Barre(const FerriLongTab& f, int i) { return std::clamp(f.NumFerriGruppo(i), 0, kMaxBarreGruppo); }

// The depth of a sloped segment at the cut below its upper end, from the end's abscissa xe and
// the segment's bearing from (x1, y1) to (x2, y2); false for a vertical segment (no depth at one
// abscissa) or a value that is no number.
bool Pendenza(double x, double xe, double x1, double y1, double x2, double y2, double& y) {
    // The bearing routine keeps its working value in the text angle: the texts drawn next keep
    // theirs.
    const double angolo_testo = Disegno.AngoloTesto;
    const std::optional<double> theta = AngoloSegmento(x1, y1, x2, y2);
    Disegno.AngoloTesto = angolo_testo;
    if (!theta) return false;
    const double t = std::tan(*theta * 3.14159265358979323846 / 180);
    if (!std::isfinite(t) || std::abs(t) < 1e-12) return false;
    y = (x - xe) / t;
    if (!std::isfinite(y)) return false;
    if (std::abs(y) < 0.0001) y = 0;
    return true;
}

}  // namespace

void SezioneAlCursoreForo(StatoArmature& a, int primo, int ultimo, double x, const TraveSezioneCursoreForo& t) {
    FerriLongTab& f = a.Ferri;
    if (f.Capacita() < 1 || !std::isfinite(x)) return;
    primo = std::max(primo, 1);
    ultimo = std::min(ultimo, f.Capacita());
    const double r = t.Raggio, c = t.Copriferro, H = t.H;
    const int vmax = f.VerticiMax();
    // 1. Reset.
    for (int i = primo; i <= ultimo; ++i)
        for (int k = 1; k <= kMaxBarreGruppo; ++k) f.XSezioneFerro(i, k) = f.YSezioneFerro(i, k) = kAssente;
    int nTop = 0, nBot = 0, j = 0;
    // 3. Depths and the counts of the two rows.
    for (int i = primo; i <= ultimo; ++i) {
        const std::string tipo = rt::trim(f.TipoFerro(i).str());
        const int nv = std::min(f.NumVertici(i), vmax);
        const int n = Barre(f, i);
        const auto X = [&](int v) { return f.XVertice(i, v); };
        const auto Y = [&](int v) { return f.YVertice(i, v); };
        const auto tagliato = [&](int s) {
            return std::min(X(s), X(s + 1)) <= x && x <= std::max(X(s), X(s + 1));
        };
        const auto tutti = [&](double y) {
            for (int k = 1; k <= n; ++k) f.YSezioneFerro(i, k) = y;
        };
        if (tipo == "dir_sup" || tipo == "dir_inf") {
            // One bar, or two pieces (segments 1 and 3, the joint 2 no bar): each piece the cut
            // meets counts once, also when the cut falls on one of its ends.
            const bool due_pezzi = nv == 4;
            int pezzi = 0;
            if (due_pezzi) {
                pezzi = (tagliato(1) ? 1 : 0) + (tagliato(3) ? 1 : 0);
            } else {
                for (int s = 1; s < nv; ++s)
                    if (tagliato(s)) {
                        pezzi = 1;
                        break;
                    }
            }
            if (pezzi == 0) continue;
            const bool sopra = tipo == "dir_sup";
            tutti(sopra ? -r : r - (H - 2 * c));
            (sopra ? nTop : nBot) += pezzi * n;
            continue;
        }
        if (tipo == "mol_sin" || tipo == "mol_des") continue;
        for (int s = 1; s < nv; ++s) {
            if (!tagliato(s)) continue;
            const double xa = std::min(X(s), X(s + 1)), xb = std::max(X(s), X(s + 1));
            if (tipo == "dir_par") {
                if (s != 1) continue;
                for (int k = 1; k <= n; ++k) {
                    ++j;
                    f.YSezioneFerro(i, k) = -j * (H - 2 * c) / (f.NumFerriGruppo(i) + 1);
                }
                continue;
            }
            double y = kAssente;
            bool ok = false;
            const auto salto = [&](int v1, int v2) { return -std::abs(Y(v2) - Y(v1)); };
            if (tipo == "pie_inf") {
                if (s == 1 || s == 5) y = 0, ok = true;
                else if (s == 2) ok = Pendenza(x, xa, X(2), Y(2), X(3), Y(3), y);
                else if (s == 3) y = salto(2, 3), ok = true;
                else if (s == 4) ok = Pendenza(x, xb, X(5), Y(5), X(4), Y(4), y);
            } else if (tipo == "pie_sup") {
                if (s == 1) y = salto(2, 3), ok = true;
                else if (s == 2) ok = Pendenza(x, xb, X(3), Y(3), X(2), Y(2), y);
                else if (s == 3) y = 0, ok = true;
                else if (s == 4) ok = Pendenza(x, xa, X(4), Y(4), X(5), Y(5), y);
                else if (s == 5) y = salto(4, 5), ok = true;
            } else if (tipo == "sup_inf") {
                if (s == 1) y = 0, ok = true;
                else if (s == 2) ok = Pendenza(x, xa, X(2), Y(2), X(3), Y(3), y);
                else if (s == 3) y = salto(2, 3), ok = true;
            } else if (tipo == "inf_sup") {
                if (s == 1) y = salto(2, 3), ok = true;
                else if (s == 2) ok = Pendenza(x, xb, X(3), Y(3), X(2), Y(2), y);
                else if (s == 3) y = 0, ok = true;
            }
            if (!ok) continue;
            tutti(y);
            nTop += n;
            nBot += n;
        }
    }
    // 4. Spacings: both rows over the width their corners span.
    const double W = t.Spigolo ? t.LN : t.B;
    const double interno = W - 2 * c;
    double sTop = kAssente, sBot = kAssente;
    if (nTop >= 3) sTop = interno / (nTop - 1);
    if (nBot == 1) sBot = W / 2;
    if (nBot > 1) sBot = interno / (nBot - 1);
    const double sMin = std::min(sTop, sBot);
    const int nMax = std::max(nTop, nBot);
    std::vector<char> presoTop(static_cast<std::size_t>(nMax) + 2, 1), presoBot(presoTop);
    for (int p = 1; p <= nMax; ++p) presoTop[static_cast<std::size_t>(p)] = presoBot[static_cast<std::size_t>(p)] = 0;
    const auto preso = [](const std::vector<char>& v, int p) {
        return p < 0 || static_cast<std::size_t>(p) >= v.size() || v[static_cast<std::size_t>(p)] != 0;
    };
    const auto prendi = [](std::vector<char>& v, int p) {
        if (p >= 0 && static_cast<std::size_t>(p) < v.size()) v[static_cast<std::size_t>(p)] = 1;
    };
    int cTop = 0, cBot = 0, jTop = 0, jBot = 0, b = 0;
    // 5. Places across the width.
    for (int i = primo; i <= ultimo; ++i) {
        const std::string tipo = rt::trim(f.TipoFerro(i).str());
        const int n = Barre(f, i);
        for (int k = 1; k <= n; ++k) {
            if (f.YSezioneFerro(i, k) == kAssente) continue;
            double X = 0;
            if (tipo == "dir_sup" || tipo == "dir_inf") {
                const bool sopra = tipo == "dir_sup";
                int& cc = sopra ? cTop : cBot;
                int& jj = sopra ? jTop : jBot;
                std::vector<char>& posti = sopra ? presoTop : presoBot;
                const double s = sopra ? sTop : sBot;
                if (cc == 0) {
                    X = r;
                    cc = 1;
                } else if (cc == 1) {
                    X = interno - r;
                    cc = 2;
                } else {
                    ++jj;
                    const int m = preso(posti, jj + 1) ? b + jj : jj;
                    prendi(posti, m + 1);
                    X = m * s;
                }
            } else if (tipo != "dir_par") {
                const int q = std::max(jTop, jBot);
                ++b;
                prendi(presoTop, b + q + 1);
                prendi(presoBot, b + q + 1);
                X = (cBot == 0 ? q + b - 1 : q + b) * sMin;
            }
            // A place the rule puts past the inside (bent bars with no row to space them by)
            // stays on the stirrup.
            if (!std::isfinite(X)) X = r;
            f.XSezioneFerro(i, k) = std::clamp(X, 0.0, std::max(0.0, interno));
        }
    }
}

}  // namespace dunor
