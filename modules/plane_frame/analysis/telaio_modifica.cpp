#include "modules/plane_frame/analysis/telaio_modifica.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "modules/plane_frame/analysis/telaio_input.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

const std::string kACapo = "\r\n";

std::string maiuscole(std::string t) {
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

std::string campata(int j) { return std::to_string(j) + "-" + std::to_string(j + 1); }

std::string prima_riga(int pagina, int r, int c, const DatiTelaio& d) {
    const int m = ElementiPerPiano(pagina, d);
    const int k = pagina == 5 ? r : PianoDellaRiga(r, std::max(m, 1));
    const int j = ElementoDellaRiga(r, std::max(m, 1));
    const std::string impalcato = "Impalcato del " + std::to_string(k) + "\xC2\xB0 ordine.";
    switch (pagina) {
        case 0: return "Denominazione del pilastro n. " + std::to_string(r);
        case 1:
            return impalcato + kACapo + (c == 1 ? "Luce " : c == 2 ? "Base sezione " : "Altezza sezione ") +
                   "della trave " + campata(j);
        case 2: return impalcato + kACapo + (c == 1 ? "Luce " : c == 2 ? "Base " : "Altezza ") + "del ritto " + std::to_string(j);
        case 3: return impalcato + " Trave " + campata(j) + ".";
        case 4: return "Nodo " + std::to_string(k) + "\xC2\xB0 impalcato, ritto " + std::to_string(j) + ".";
        default: return "Impalcato " + std::to_string(k) + "\xC2\xB0." + kACapo;
    }
}

std::vector<std::vector<std::string>> blocco(const std::string& testo) {
    std::vector<std::vector<std::string>> righe;
    std::size_t a = 0;
    while (a < testo.size()) {
        std::size_t b = testo.find('\r', a);
        if (b == std::string::npos) b = testo.size();
        std::vector<std::string> celle;
        const std::string riga = testo.substr(a, b - a);
        std::size_t x = 0;
        while (x <= riga.size()) {
            std::size_t y = riga.find('\t', x);
            if (y == std::string::npos) y = riga.size();
            celle.push_back(riga.substr(x, y - x));
            x = y + 1;
        }
        righe.push_back(std::move(celle));
        a = b + 1;
    }
    return righe;
}

}  // namespace

int ColonnaCodiceTelaio(int pagina) { return pagina == 3 ? 3 : pagina == 4 || pagina == 5 ? 2 : 0; }
int ColonnaFavorevoleTelaio(int pagina) { return pagina == 3 ? 4 : pagina == 4 || pagina == 5 ? 3 : 0; }

int PosizioneCodice(const std::string& cella) {
    const double v = NumeroTelaio(cella);
    if (!(v >= 0.5 && v < 13.5)) return 0;
    return rt::cint(v) - 1;
}

std::string TestoCodice(int posizione) { return std::to_string(std::clamp(posizione, 0, 12) + 1); }

std::string DescrizioneCodiceTelaio(int posizione) {
    const std::string voce = kCodiciCaricoTelaio[static_cast<std::size_t>(std::clamp(posizione, 0, 12))];
    const std::string testo = posizione == 0 ? "CARICO PERMANENTE" : "CARICO VARIABILE" + maiuscole(voce.substr(6));
    return voce.substr(0, 3) + "\"" + testo + "\"";
}

std::string NotaCellaTelaio(int pagina, int r, int c, const DatiTelaio& d, const std::string& cella) {
    if (pagina < 0 || pagina >= kPagineTelaio || r < 1) return {};
    std::string nota = prima_riga(pagina, r, c, d);
    if (pagina < 3) return nota;
    std::string seconda;
    if (c == ColonnaCodiceTelaio(pagina)) seconda = DescrizioneCodiceTelaio(PosizioneCodice(cella));
    else if (c == ColonnaFavorevoleTelaio(pagina))
        seconda = maiuscole(cella.empty() ? "carico sfavorevole ai fini delle verifiche"
                                          : "carico favorevole ai fini delle verifiche");
    else if (pagina == 3) seconda = c == 1 ? "Carico verticale permanente (positivo se verso il basso)."
                                           : "Carico verticale accidentale (positivo se verso il basso).";
    else if (pagina == 4) seconda = "Momento applicato al nodo (positivo se orario).";
    else seconda = "Forza orizzontale (positiva se verso destra).";
    return nota + kACapo + seconda;
}

std::string LetturaSelezione(int r, int c, int r2, int c2) {
    const auto lettera = [](int k) { return std::string(1, static_cast<char>(64 + k)); };
    return " " + lettera(c) + std::to_string(r) + ":" + lettera(c2) + std::to_string(r2);
}

std::string CopiaCelle(const CellePagina& celle, const SelezioneCelle& s) {
    std::string t;
    for (int r = s.r1; r <= s.r2; ++r) {
        for (int c = s.c1; c <= s.c2; ++c) {
            const auto& riga = celle.at(static_cast<std::size_t>(r));
            t += riga.at(static_cast<std::size_t>(c)) + "\t";
        }
        t += "\r";
    }
    return t;
}

void IncollaCelle(int pagina, CellePagina& celle, const SelezioneCelle& s, const std::string& testo, DatiTelaio& d) {
    // The grid lays the buffer into the block however it was dragged.
    const int r0 = std::min(s.r1, s.r2), r9 = std::max(s.r1, s.r2);
    const int c0 = std::min(s.c1, s.c2), c9 = std::max(s.c1, s.c2);
    const auto b = blocco(testo);
    for (int r = r0; r <= r9 && static_cast<std::size_t>(r - r0) < b.size(); ++r)
        for (int c = c0; c <= c9 && static_cast<std::size_t>(c - c0) < b[static_cast<std::size_t>(r - r0)].size(); ++c)
            if (static_cast<std::size_t>(r) < celle.size() && static_cast<std::size_t>(c) < celle[static_cast<std::size_t>(r)].size())
                celle[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                    b[static_cast<std::size_t>(r - r0)][static_cast<std::size_t>(c - c0)];
    // The arrays: from the current cell to the end only.
    for (int r = s.r1; r <= s.r2; ++r)
        for (int c = s.c1; c <= s.c2; ++c)
            if (ValoreTelaio* v = ElementoNumeroCella(pagina, r, c, d))
                *v = NumeroTelaio(celle.at(static_cast<std::size_t>(r)).at(static_cast<std::size_t>(c)));
    if (pagina == 3) FormaCaricoTotale(d);
}

void CancellaCelle(CellePagina& celle, const SelezioneCelle& s) {
    for (int r = s.r1; r <= s.r2; ++r)
        for (int c = s.c1; c <= s.c2; ++c) celle.at(static_cast<std::size_t>(r)).at(static_cast<std::size_t>(c)).clear();
}

MomentoTaglio MomentoTaglioTrave(double luce, double q, double m1, double m2, double x) {
    const double v1 = q * luce / 200 - 1000 * (m1 - m2) / (luce / 100);
    return {1000 * m1 + v1 * x - q * x * x / 2, v1 - q * x};
}

}  // namespace dunor
