#include "modules/sections/outlines/linea_media.h"

#include "runtime/numbers.h"

namespace dunor::sez {
namespace {

bool Lamiera(const std::string& tipo) { return tipo.substr(0, 11) == "Lamiera Gre"; }

void RuotaStrato(StratoFerri& s, double xc, double yc, double theta) {
    const long n = std::min(s.AscissaFerro.ubound(), s.OrdinataFerro.ubound());
    for (long i = s.AscissaFerro.lbound(); i <= n; ++i) {
        std::vector<Punto> p{{s.AscissaFerro(i), s.OrdinataFerro(i)}};
        Ruota(p, xc, yc, theta);
        s.AscissaFerro(i) = p[0].x;
        s.OrdinataFerro(i) = p[0].y;
    }
}

}  // namespace

void RotazioneSezione(Contorno& c, StratoFerri& sup, StratoFerri& inf, std::vector<Punto>& linea_media,
                      const std::string& TipoSezione, double xc, double yc, double theta) {
    Ruota(c, xc, yc, theta);
    RuotaStrato(sup, xc, yc, theta);
    RuotaStrato(inf, xc, yc, theta);
    if (Lamiera(TipoSezione)) {
        const std::size_t m = std::min(linea_media.size(), c.size() / 2);
        std::vector<Punto> nodi(linea_media.begin(), linea_media.begin() + static_cast<long>(m));
        Ruota(nodi, xc, yc, theta);
        std::copy(nodi.begin(), nodi.end(), linea_media.begin());
    }
}

std::vector<Punto> CoordLineaMedia(const Contorno& c, const EstremiContorno& e, const std::string& TipoSezione,
                                   ProfiloAcciaio& p) {
    std::vector<Punto> r;
    const int n = static_cast<int>(c.size());
    if (n == 0) return r;
    const std::string nome = NomeProfilo(p);
    const double xm = c[e.XMin].x, xM = c[e.XMax].x, ym = c[e.YMin].y, yM = c[e.YMax].y;
    const double xc = (xm + xM) / 2, yc = (ym + yM) / 2;
    const double tf = p.SpessoreAla, tw = p.SpessoreAnima;
    auto medio = [&](int i) {  // vertex i (0-based) and its partner n − 1 − i
        const Punto a = c[i], b = c[n - 1 - i];
        return Punto{(a.x + b.x) / 2, (a.y + b.y) / 2};
    };
    if (Lamiera(TipoSezione)) {
        for (int i = 0; i < n / 2; ++i) r.push_back(medio(i));
    } else if (nome == "Tubi") {
        for (int i = 0; i < (n - 2) / 2; ++i) r.push_back(medio(i));
    } else if (nome == "Scat Quad" || nome == "Scat Rett") {
        r = {{xM - tw / 2, yM - tf / 2}, {xm + tw / 2, yM - tf / 2}, {xm + tw / 2, ym + tf / 2}, {xM - tw / 2, ym + tf / 2}};
    } else if (nome.starts_with("I") || nome.starts_with("H")) {
        r = {{xm, yM - tf / 2}, {xc, yM - tf / 2}, {xc, ym + tf / 2}, {xm, ym + tf / 2}, {xM, yM - tf / 2}, {xM, ym + tf / 2}};
        p.NomiPiatti.redim(1, 6);
    } else if (nome.starts_with("a doppio T")) {
        const double ts = p.SpessoreAlaSup, ti = p.SpessoreAlaInf;
        r = {{xm, yM - ts / 2}, {xc, yM - ts / 2}, {xc, ym + ti / 2}, {xm, ym + ti / 2}, {xM, yM - ts / 2}, {xM, ym + ti / 2}};
    } else if (nome.starts_with("L")) {
        r = {{xm + tf / 2, yM}, {xm + tf / 2, ym + tf / 2}, {xM, ym + tf / 2}};
    } else if (nome.starts_with("U") || (nome.size() > 2 && nome[2] == 'C')) {
        r = {{xM, yM - tf / 2}, {xm + tw / 2, yM - tf / 2}, {xm + tw / 2, ym + tf / 2}, {xM, ym + tf / 2}};
    } else if (nome.starts_with("T") || (nome.size() > 2 && nome[2] == 'T')) {
        r = {{xM, yM - tf / 2}, {xc, yM - tf / 2}, {xc, ym}, {xm, yM - tf / 2}};
    } else if (nome.starts_with("r")) {
        if (p.Base >= p.Altezza) r = {{xm, yc}, {xM, yc}};
        else r = {{xc, yM}, {xc, ym}};
    }
    for (auto& q : r) {
        q.x = rt::round_decimal(q.x, 5);
        q.y = rt::round_decimal(q.y, 5);
    }
    return r;
}

}  // namespace dunor::sez
