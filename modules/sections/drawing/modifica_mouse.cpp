#include "modules/sections/drawing/modifica_mouse.h"

#include <cmath>

#include "runtime/format.h"

namespace dunor::sez {

double Aggancia(double v, double passo) {
    if (passo <= 0) return v;
    const double v2 = std::round(v * 100) / 100;
    const long long q = std::llround(100 * passo);
    if (q == 0) return v2;
    const long long n = std::llround(100 * v2);
    const double r = static_cast<double>(n % q) / 100;  // keeps the sign of v
    if (v2 >= 0) return r >= passo / 2 ? v2 - r + passo : v2 - r;
    return std::abs(r) > passo / 2 ? v2 - r - passo : v2 - r;
}

double PassoEffettivo(bool snap, double passo) {
    if (!snap) return 1;
    return passo < 0.01 ? 0.01 : passo;
}

Punto Ortogonale(Punto c, Punto u) {
    if (std::abs(c.x - u.x) >= std::abs(c.y - u.y)) return {c.x, u.y};
    return {u.x, c.y};
}

std::string TooltipLato(Punto da, Punto a) {
    const double l = std::hypot(a.x - da.x, a.y - da.y);
    double dir = Azimut(da, a).value_or(0) - 90;
    if (dir < 0) dir += 360;
    return rt::format_number(l, "0.00") + "  [" + rt::format_number(dir, "0.00") + "]°";
}

std::optional<ScalaVista> ScalaZoomFinestra(Punto m1, Punto m2, double rapporto) {
    const double x1 = std::min(m1.x, m2.x), x2 = std::max(m1.x, m2.x);
    const double y1 = std::min(m1.y, m2.y), y2 = std::max(m1.y, m2.y);
    const double dx = x2 - x1, dy = y2 - y1;
    if (dx == 0 || dy == 0) return std::nullopt;
    const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    if (std::abs(dx / dy) <= rapporto) return ScalaVista{cx - dy * rapporto / 2, y1, cx + dy * rapporto / 2, y2};
    return ScalaVista{x1, cy - (dx / rapporto) / 2, x2, cy + (dx / rapporto) / 2};
}

namespace {

Punto Vista(Punto p) { return {p.x, -p.y}; }

void Cursore(StatoMouse& s, Punto mouse) {
    s.passo = PassoEffettivo(s.snap, s.passo);
    s.cursore = s.snap ? Punto{Aggancia(mouse.x, s.passo), Aggancia(mouse.y, s.passo)} : mouse;
}

int FerroSotto(const std::vector<FerroMouse>& f, Punto p) {
    int trovato = 0;
    for (std::size_t i = 0; i < f.size(); ++i)
        if (std::hypot(p.x - f[i].x, p.y - f[i].y) <= f[i].diametro / 20.0) trovato = static_cast<int>(i) + 1;
    return trovato;
}

}  // namespace

void IniziaDisegnoLibero(StatoMouse& s) {
    s.gesto = Gesto::DisegnoLibero;
    s.poligonoIniziato = false;
    s.poligono.assign(1, Punto{});
    s.verticeSelezionato = 0;
}

EffettoMouse Premi(StatoMouse& s, Punto mouse, Pulsante p) {
    EffettoMouse e;
    if (s.panArmato) {  // a view gesture: the section stays as it is
        s.m1 = s.m2 = Vista(mouse);
        s.gesto = Gesto::Pan;
        return e;
    }
    if (s.zoomArmato) {
        s.m1 = s.m2 = Vista(mouse);
        s.gesto = Gesto::ZoomFinestra;
        return e;
    }
    if (s.gesto == Gesto::DisegnoLibero) {
        if (!s.poligonoIniziato) {
            s.poligono.assign(1, s.cursore);
        } else if (p == Pulsante::Destro && s.poligono.size() > 2) {
            s.gesto = Gesto::Nessuno;  // closed: the check analyses and redraws it
            e.verifica = true;
        } else {
            s.poligono.push_back(s.cursore);
        }
        s.ultimo = s.cursore;
        s.poligonoIniziato = true;
        return e;
    }
    // Normal mode.
    s.inizio = s.cursore;
    s.copia = s.poligono;
    s.spostamento = {};
    if (s.verticeSelezionato > 0 && s.verticeSelezionato <= static_cast<int>(s.poligono.size())) {
        s.gesto = Gesto::TrascinaVertice;
        return e;
    }
    if (const int i = FerroSotto(s.inf, mouse); i > 0) {  // the lower layer wins
        s.gesto = Gesto::TrascinaFerroInf;
        s.ferroSelezionato = i;
    } else if (const int j = FerroSotto(s.sup, mouse); j > 0) {
        s.gesto = Gesto::TrascinaFerroSup;
        s.ferroSelezionato = j;
    } else if (p == Pulsante::Sinistro) {
        s.gesto = Gesto::Premuto;
    }
    return e;
}

EffettoMouse Muovi(StatoMouse& s, Punto mouse, bool sinistro) {
    EffettoMouse e;
    Cursore(s, mouse);
    switch (s.gesto) {
        case Gesto::Pan:
            if (sinistro) {
                const Punto m2 = Vista(mouse);
                e.pan = Punto{m2.x - s.m1.x, m2.y - s.m1.y};
                s.m2 = m2;
            }
            return e;
        case Gesto::ZoomFinestra:
            if (sinistro) s.m2 = Vista(mouse);
            return e;
        case Gesto::DisegnoLibero:
            if (s.poligonoIniziato && s.ortho && !s.poligono.empty()) s.cursore = Ortogonale(s.cursore, s.poligono.back());
            s.corrente = s.cursore;
            if (s.poligonoIniziato) e.tooltip = TooltipLato(s.ultimo, s.cursore);
            return e;
        case Gesto::TrascinaFerroSup:
        case Gesto::TrascinaFerroInf:
        case Gesto::TrascinaVertice:
            return e;  // the rubber bands only: the section changes at the release
        default: break;
    }
    // Normal mode: hover.
    bool vertice = false;
    for (std::size_t i = 0; i < s.poligono.size(); ++i)
        if (std::abs(mouse.x - s.poligono[i].x) <= s.tolleranza && std::abs(mouse.y - s.poligono[i].y) <= s.tolleranza) {
            s.verticeSelezionato = static_cast<int>(i) + 1;
            e.tooltip = "Vertice " + std::to_string(i + 1);
            vertice = true;
        }
    if (!s.escludiFerri) {
        auto guarda = [&](const std::vector<FerroMouse>& f) {
            if (const int i = FerroSotto(f, mouse); i > 0) {
                s.ferroSelezionato = i;
                e.tooltip = "1ø" + std::to_string(f[static_cast<std::size_t>(i - 1)].diametro);
            }
        };
        guarda(s.sup);
        if (!s.armaturaPerimetrale) guarda(s.inf);
    }
    if (!vertice) s.verticeSelezionato = 0;
    if (sinistro && (s.gesto == Gesto::Premuto || s.gesto == Gesto::TrascinaContorno)) {
        s.gesto = Gesto::TrascinaContorno;
        s.spostamento = {s.cursore.x - s.inizio.x, s.cursore.y - s.inizio.y};
        for (std::size_t i = 0; i < s.poligono.size() && i < s.copia.size(); ++i)
            s.poligono[i] = {s.copia[i].x + s.spostamento.x, s.copia[i].y + s.spostamento.y};
    }
    return e;
}

EffettoMouse Rilascia(StatoMouse& s, Punto mouse, double rapporto_vista) {
    EffettoMouse e;
    Cursore(s, mouse);
    switch (s.gesto) {
        case Gesto::ZoomFinestra:
            s.m2 = Vista(mouse);
            e.zoom = ScalaZoomFinestra(s.m1, s.m2, rapporto_vista);
            s.zoomArmato = false;
            s.gesto = Gesto::Nessuno;
            return e;
        case Gesto::Pan:
            s.gesto = Gesto::Nessuno;  // the pan stays armed until its button is released
            return e;
        case Gesto::DisegnoLibero:
            return e;
        case Gesto::TrascinaFerroSup:
        case Gesto::TrascinaFerroInf: {
            auto& f = s.gesto == Gesto::TrascinaFerroSup ? s.sup : s.inf;
            if (s.ferroSelezionato >= 1 && s.ferroSelezionato <= static_cast<int>(f.size())) {
                FerroMouse& b = f[static_cast<std::size_t>(s.ferroSelezionato - 1)];
                b.x = s.cursore.x;
                b.y = s.cursore.y;
                b.bloccato = true;
            }
            s.gesto = Gesto::Nessuno;
            e.ridisegna = true;
            return e;
        }
        case Gesto::TrascinaVertice:
            s.poligono[static_cast<std::size_t>(s.verticeSelezionato - 1)] = s.cursore;
            s.verticeSelezionato = 0;
            e.tipoSezioneAzzerato = true;
            break;
        default: break;
    }
    s.gesto = Gesto::Nessuno;
    e.ridisegna = true;
    return e;
}

DisegnoMouse DisegnoTransitorio(const StatoMouse& s, Punto mouse) {
    DisegnoMouse d;
    auto tratto = [&d](Punto a, Punto b, bool punteggiato) { d.tratti.push_back({a, b, punteggiato, -1}); };
    const std::size_t n = s.poligono.size();
    switch (s.gesto) {
        case Gesto::DisegnoLibero:
            if (s.poligonoIniziato) tratto(s.ultimo, s.cursore, false);
            break;
        case Gesto::TrascinaVertice:
            if (s.verticeSelezionato >= 1 && static_cast<std::size_t>(s.verticeSelezionato) <= n) {
                const std::size_t i = static_cast<std::size_t>(s.verticeSelezionato - 1);
                tratto(s.poligono[(i + n - 1) % n], s.cursore, true);
                tratto(s.cursore, s.poligono[(i + 1) % n], true);
            }
            break;
        case Gesto::TrascinaContorno:
            for (std::size_t i = 0; i < n; ++i) tratto(s.poligono[i], s.poligono[(i + 1) % n], true);
            break;
        case Gesto::TrascinaFerroSup:
        case Gesto::TrascinaFerroInf: {
            const auto& f = s.gesto == Gesto::TrascinaFerroSup ? s.sup : s.inf;
            if (s.ferroSelezionato >= 1 && static_cast<std::size_t>(s.ferroSelezionato) <= f.size()) {
                const FerroMouse& b = f[static_cast<std::size_t>(s.ferroSelezionato - 1)];
                tratto({b.x, b.y}, s.cursore, true);
                d.cerchi.push_back({s.cursore, b.diametro / 20.0, 4, false});
            }
            break;
        }
        case Gesto::ZoomFinestra: {
            const Punto a = Vista(s.m1), b = Vista(s.m2);  // back to section coordinates
            tratto(a, {b.x, a.y}, true);
            tratto({b.x, a.y}, b, true);
            tratto(b, {a.x, b.y}, true);
            tratto({a.x, b.y}, a, true);
            break;
        }
        case Gesto::Nessuno:
        case Gesto::Premuto:
            for (const Punto& v : s.poligono)
                if (std::abs(mouse.x - v.x) <= s.tolleranza && std::abs(mouse.y - v.y) <= s.tolleranza)
                    d.quadrati.push_back({v, s.tolleranza, 12});
            if (!s.escludiFerri) {
                auto disco = [&](const std::vector<FerroMouse>& f) {
                    if (const int i = FerroSotto(f, mouse); i > 0) {
                        const FerroMouse& b = f[static_cast<std::size_t>(i - 1)];
                        d.cerchi.push_back({{b.x, b.y}, b.diametro / 20.0, 12, true});
                    }
                };
                disco(s.sup);
                if (!s.armaturaPerimetrale) disco(s.inf);
            }
            break;
        case Gesto::Pan: break;
    }
    return d;
}

}  // namespace dunor::sez
