#include "modules/sections/outlines/griglia_vertici.h"

#include <charconv>
#include <cmath>

#include "runtime/format.h"

namespace dunor::sez {

std::optional<double> NumeroCella(const std::string& testo) {
    std::string t;
    for (char c : testo)
        if (c != ' ') t += c == ',' ? '.' : c;
    if (t.empty()) return std::nullopt;
    std::size_t i = t[0] == '-' ? 1 : 0;
    bool cifre = false, punto = false;
    for (std::size_t k = i; k < t.size(); ++k) {
        if (t[k] >= '0' && t[k] <= '9')
            cifre = true;
        else if (t[k] == '.' && !punto)
            punto = true;
        else
            return std::nullopt;
    }
    if (!cifre) return std::nullopt;
    double v = 0;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
    return v;
}

Griglia RigheVertici(const Contorno& c) {
    Griglia g;
    for (const Punto& p : c) g.push_back({rt::format_number(p.x, "0.######"), rt::format_number(p.y, "0.######")});
    return g;
}

Griglia RigheFerri(const std::vector<FerroGriglia>& sup, const std::vector<FerroGriglia>& inf) {
    Griglia g;
    for (const auto* s : {&sup, &inf})
        for (const FerroGriglia& f : *s)
            g.push_back({rt::format_number(f.x, "0.00"), rt::format_number(f.y, "0.00"), std::to_string(f.diametro)});
    return g;
}

namespace {
std::string Cella(const RigaGriglia& r, std::size_t i) { return i < r.size() ? r[i] : std::string(); }
bool Vuota(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }
}  // namespace

EsitoGriglia ImpostaVertici(const Griglia& vertici, const Griglia& ferri, bool calcestruzzo, int n1, int n2) {
    EsitoGriglia e;
    for (std::size_t r = 0; r < vertici.size(); ++r) {
        const std::string x = Cella(vertici[r], 0), y = Cella(vertici[r], 1);
        if (Vuota(x) || Vuota(y)) break;  // rows after the first incomplete one are not read
        const auto vx = NumeroCella(x), vy = NumeroCella(y);
        if (!vx || !vy) {
            e.Messaggio = "Coordinate del vertice " + std::to_string(r + 1) + " non valide: digitare un numero.";
            return e;
        }
        e.poligono.push_back({*vx, *vy});
    }
    if (e.poligono.size() < 3) {
        e.Messaggio = "Numero di vertici insufficiente!";
        e.poligono.clear();
        return e;
    }
    if (calcestruzzo) {
        for (int r = 0; r < n1 + n2; ++r) {
            const RigaGriglia riga = static_cast<std::size_t>(r) < ferri.size() ? ferri[static_cast<std::size_t>(r)] : RigaGriglia{};
            const auto x = NumeroCella(Cella(riga, 0)), y = NumeroCella(Cella(riga, 1)), d = NumeroCella(Cella(riga, 2));
            if (!x || !y || !d) {
                e.Messaggio = "Dati del ferro " + std::to_string(r + 1) + " non validi: digitare un numero.";
                e.poligono.clear();
                return e;
            }
            (r < n1 ? e.sup : e.inf).push_back({*x, *y, static_cast<int>(std::lround(*d))});
        }
    }
    e.valido = true;
    return e;
}

std::string TestoApertura(char tasto, int colonna, bool griglia_ferri, const std::string& cella) {
    if (tasto >= '0' && tasto <= '9') return std::string(1, tasto);
    if (tasto == ',' || tasto == '.') return "0,";
    if (tasto == '-') return griglia_ferri && colonna == 3 ? cella : "-";
    if (tasto == ' ' || static_cast<unsigned char>(tasto) < 32) return cella;
    return {};
}

std::optional<std::string> TastoEditor(const std::string& testo, std::size_t cursore, char tasto) {
    cursore = std::min(cursore, testo.size());
    std::string t = testo;
    if (tasto == '\b') {
        if (cursore > 0) t.erase(cursore - 1, 1);
        return t;
    }
    if (tasto == ',' || tasto == '.') {
        if (testo.find(',') != std::string::npos) return std::nullopt;
        return t.insert(cursore, 1, ',');
    }
    if (tasto >= '0' && tasto <= '9') {
        if (tasto == '0' && ((testo.starts_with("0") && cursore < 2) || (testo.starts_with("-0") && cursore < 3)))
            return std::nullopt;
        return t.insert(cursore, 1, tasto);
    }
    return std::nullopt;
}

Copia CopiaBlocco(const Griglia& g, std::size_t r1, std::size_t c1, std::size_t r2, std::size_t c2) {
    Copia c;
    for (std::size_t r = std::min(r1, r2); r <= std::max(r1, r2) && r < g.size(); ++r) {
        std::string riga;
        for (std::size_t k = std::min(c1, c2); k <= std::max(c1, c2); ++k) riga += Cella(g[r], k) + "\t";
        c.appunti += riga + "\r";
        c.sistema += riga + "\r\n";
    }
    return c;
}

void IncollaBlocco(Griglia& g, std::size_t r, std::size_t c, const std::string& appunti, std::size_t colonne) {
    std::size_t riga = r, col = c;
    std::string cella;
    auto scrivi = [&] {
        if (col < colonne) {
            if (g.size() <= riga) g.resize(riga + 1, RigaGriglia(colonne));
            if (g[riga].size() < colonne) g[riga].resize(colonne);
            g[riga][col] = cella;
        }
        cella.clear();
    };
    for (std::size_t i = 0; i < appunti.size(); ++i) {
        const char ch = appunti[i];
        if (ch == '\t') {
            scrivi();
            ++col;
        } else if (ch == '\r' || ch == '\n') {
            if (!cella.empty()) scrivi();
            if (ch == '\r' && i + 1 < appunti.size() && appunti[i + 1] == '\n') ++i;
            ++riga;
            col = c;
        } else {
            cella += ch;
        }
    }
    if (!cella.empty()) scrivi();
}

}  // namespace dunor::sez
