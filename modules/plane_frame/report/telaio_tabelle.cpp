#include "modules/plane_frame/report/telaio_tabelle.h"

#include "runtime/format.h"
#include "runtime/text.h"

namespace dunor {

namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

// A band between two groups: one empty cell across the table (a carriage return in the last
// column, nothing in the others).
void banda(TableCells& T, int riga) { T(T.columns(), riga) = "\r"; }

}  // namespace

int SpaziValoreTelaio(int lunghezza, int a, int m, int P) { return P - ((lunghezza + a) % m); }

std::string IntestazioneCellaTelaio(std::string_view testo, int spazi) {
    return "{\\f1\\fs17 " + std::string(testo) + "}" + std::to_string(spazi);
}

std::string ValoreCellaTelaio(const std::string& testo, int a, int m, int P) {
    return "{\\f1 " + testo + "}" + std::to_string(SpaziValoreTelaio(static_cast<int>(testo.size()), a, m, P));
}

std::string NomeRittoTabella(const std::vector<std::string>& nomi, int n) {
    const std::string s = u(n) < nomi.size() ? rt::trim(nomi[u(n)]) : std::string{};
    return rt::format_text(s.empty() ? std::to_string(n) : s, "0");
}

std::string NomeTraveTabella(const std::vector<std::string>& nomi, int b) {
    return NomeRittoTabella(nomi, b) + "-" + NomeRittoTabella(nomi, b + 1);
}

TableCells TabellaAltezzaPiani(const GeometriaTelaioCm& g) {
    const int ni = g.NumImpalcati;
    TableCells T(2, ni + 3);
    T(1, 1) = IntestazioneCellaTelaio("Piano", 36);
    T(2, 1) = IntestazioneCellaTelaio("Altezza", 35);
    T(1, 2) = IntestazioneCellaTelaio("[n.]", 39);
    T(2, 2) = IntestazioneCellaTelaio("[cm]", 38);
    banda(T, 3);
    for (int j = 1; j <= ni; ++j) {
        T(1, j + 3) = ValoreCellaTelaio(rt::format_number(j, "0"), 3, 4, 40);
        T(2, j + 3) = ValoreCellaTelaio(rt::format_number(g.LuceRitto[u(j)], "0"), 3, 4, 40);
    }
    return T;
}

TableCells TabellaLuciSezioniTravi(const GeometriaTelaioCm& g, const std::vector<std::string>& nomi,
                                   const TabellaCalcolo& InerziaTrave) {
    const int ni = g.NumImpalcati, nc = g.NumCampate;
    TableCells T(6, 3 + nc * ni + (nc > 0 ? nc - 1 : 0));
    const struct {
        const char* titolo;
        int st;
        const char* unita;
        int su;
    } c[] = {{"Trave", 8, "[estremi]", 7}, {"Piano", 9, "[n.]", 10},   {"Luce", 10, "[cm]", 10},
             {"Base", 10, "[cm]", 10},     {"Altezza", 8, "[cm]", 10}, {"Inerzia", 8, "[m\\fs12\\up5 4\\fs17\\up0 ]", 11}};
    for (int k = 0; k < 6; ++k) {
        T(k + 1, 1) = IntestazioneCellaTelaio(c[k].titolo, c[k].st);
        T(k + 1, 2) = IntestazioneCellaTelaio(c[k].unita, c[k].su);
    }
    banda(T, 3);
    int r = 3;
    for (int b = 1; b <= nc; ++b) {
        for (int j = 1; j <= ni; ++j) {
            ++r;
            const double I = u(j) < InerziaTrave.size() && u(b) < InerziaTrave[u(j)].size() ? InerziaTrave[u(j)][u(b)] : 0;
            T(1, r) = ValoreCellaTelaio(NomeTraveTabella(nomi, b), 3, 4, 13);
            T(2, r) = ValoreCellaTelaio(rt::format_number(j, "0"), 3, 4, 12);
            T(3, r) = ValoreCellaTelaio(rt::format_number(g.LuceTrave[u(b)], "0"), 3, 4, 13);
            T(4, r) = ValoreCellaTelaio(rt::format_number(g.BaseTrave[u(j)][u(b)], "0"), 3, 4, 13);
            T(5, r) = ValoreCellaTelaio(rt::format_number(g.AltezzaTrave[u(j)][u(b)], "0"), 3, 4, 13);
            T(6, r) = ValoreCellaTelaio(rt::format_number(I, "0.000000"), 7, 8, 14);
        }
        if (b < nc) banda(T, ++r);
    }
    return T;
}

}  // namespace dunor
