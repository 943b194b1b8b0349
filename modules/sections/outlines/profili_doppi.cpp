// Doubled angles and channels: two rings, each closed on its first vertex, joined by a cut that
// the polygon's closing edge walks back along.
#include <cmath>

#include "runtime/text.h"

#include "modules/sections/outlines/profilato.h"

namespace dunor::sez {

namespace {

Contorno Sposta(Contorno c, double dx, double dy) {
    for (Punto& q : c) q = {q.x + dx, q.y + dy};
    return c;
}
// Mirror about x = 0 walked backwards: clockwise again.
Contorno SpecchioInverso(const Contorno& c) {
    Contorno s;
    s.reserve(c.size());
    for (std::size_t i = c.size(); i-- > 0;) s.push_back({-c[i].x, c[i].y});
    return s;
}
double Quattro(double v) {
    const double r = std::round(v * 1e4) / 1e4;
    return r == 0 ? 0.0 : r;
}
bool Canale(const std::string& nome) { return nome == "U" || nome == "UPN" || nome == "UAP"; }

}  // namespace

std::vector<std::string> ModiAccostamento(const std::string& nome) {
    const std::string n = rt::trim(nome);
    if (Canale(n)) return {"Accosta anima", "Ali contrapposte"};
    if (n == "L") return {"Accosta lato lungo", "Accosta lato corto", "Vertici contrapposti"};
    return {};
}

EsitoDoppio ProfilatoDoppio(const ProfiloAcciaio& p, bool doppio, int modo, double dist) {
    EsitoDoppio e;
    const std::string nome = NomeProfilo(p);
    const std::size_t modi = ModiAccostamento(nome).size();
    if (modi == 0) {
        e.Messaggio = "Il profilo " + nome + " non si può raddoppiare.";
        return e;
    }
    if (modo < 0 || static_cast<std::size_t>(modo) >= modi) modo = 0;
    const double W = dist == 0 ? 0.0001 : dist;
    e.DistProfili = W;
    e.ModoAccostamento = modo;
    const double h = p.Altezza, B = p.Base;

    Contorno c;
    if (!doppio) {
        const ContornoFamiglia f = nome == "L" ? ContornoL(p) : nome == "UAP" ? ContornoUAP(p) : ContornoU(p);
        c = f.punti;
        e.Riferimento = f.riferimento;
    } else if (nome == "L") {
        ProfiloAcciaio q = p;
        if (modo == 1) std::swap(q.Altezza, q.Base);  // the short leg standing
        const Contorno singolo = ContornoL(q).punti;
        Contorno primo;
        if (modo < 2) {
            // Heel (W/2, 0), the standing leg up to the height, the lying leg along y = 0.
            const Contorno spostato = Sposta(singolo, W / 2, q.Altezza);
            primo.push_back(spostato.back());
            primo.insert(primo.end(), spostato.begin(), spostato.end());
            e.Riferimento = {0, modo == 0 ? PosBaricentroY(p) : PosBaricentroZ(p)};
        } else {
            // Heel (W/2, −W/2), one leg to the right, the other downwards.
            for (std::size_t i = singolo.size(); i-- > 0;)
                primo.push_back({singolo[i].x + W / 2, -h - singolo[i].y - W / 2});
            primo.push_back(primo.front());
            e.Riferimento = {0, 0};
        }
        Contorno secondo;
        if (modo < 2)
            secondo = SpecchioInverso(primo);
        else
            for (const Punto& q2 : primo) secondo.push_back({-q2.x, -q2.y});  // half-turn
        c = std::move(primo);
        c.insert(c.end(), secondo.begin(), secondo.end());
    } else {
        // Channels, "UAP" with the toe arcs of the tapered walk (radius 0 there).
        ProfiloAcciaio q = p;
        if (nome == "UAP") q.PendenzaAla = 0, RaggioRaccordoAla(q) = 0;
        const Contorno singolo = ContornoU(q).punti;
        Contorno primo;
        if (modo == 0) {
            primo = Sposta(singolo, W / 2, 0);
            primo.push_back(primo.front());
        } else {
            const Contorno s = Sposta(singolo, -W / 2 - B, 0);
            primo.assign(s.begin() + 1, s.end());
            primo.push_back(s[0]);
            primo.push_back(s[1]);
        }
        const Contorno secondo = SpecchioInverso(primo);
        c = std::move(primo);
        c.insert(c.end(), secondo.begin(), secondo.end());
        e.Riferimento = {0, -h / 2};
    }
    e.valido = true;
    e.Poligono.reserve(c.size());
    for (const Punto& q : c) e.Poligono.push_back({Quattro(q.x - e.Riferimento.x), Quattro(q.y - e.Riferimento.y)});
    return e;
}

}  // namespace dunor::sez
