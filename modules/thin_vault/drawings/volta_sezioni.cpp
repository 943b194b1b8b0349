#include "modules/thin_vault/drawings/volta_sezioni.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <optional>

#include "common/bars/quote.h"
#include "common/bars/scheda_ferri.h"
#include "common/stato_vista.h"
#include "modules/thin_vault/drawings/volta_tratti.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

FerriSezioneVolta SuddividiFerri(const std::string& testo) {
    std::size_t cifre = 0;
    while (cifre < testo.size() && cifre < 6 && std::isdigit(static_cast<unsigned char>(testo[cifre]))) ++cifre;
    const int n = cifre > 0 ? std::stoi(testo.substr(0, cifre)) : 0;
    if (n <= 0) return {};
    const std::string resto = testo.substr(cifre);
    const auto di = [&resto](int k) { return std::to_string(k) + resto; };
    if (n <= 4) return {di(2), di(2), ""};
    // Pairs of bars beyond the first five: the upper row gains one every other pair, the faces
    // one each in the pairs between.
    const int coppie = (n - 5) / 2;
    const int superiori = 3 + coppie / 2, parete = (coppie + 1) / 2;
    return {di(n - superiori - 2 * parete), di(superiori), parete > 0 ? di(parete) : ""};
}

namespace {

int Numero(std::string_view t) {
    int n = 0;
    for (char ch : t) {
        if (ch < '0' || ch > '9') break;
        n = 10 * n + (ch - '0');
    }
    return n;
}

std::string Intero(double v) { return std::to_string(static_cast<long long>(std::lround(v))); }

// The layer sizes of the shell's chain, with up to two decimals.
std::string Misura(double v) { return rt::number_text(std::round(v * 100) / 100); }

}  // namespace

int ContaFerriSezione(std::string_view testo) {
    int n = Numero(testo.substr(0, std::min<std::size_t>(2, testo.size())));
    const auto piu = testo.find('+');
    if (piu != std::string_view::npos) n += Numero(testo.substr(piu + 1, 2));
    return n;
}

ChiaveSezioneVolta ChiaveSezioneVoltaDi(std::string_view k) {
    if (k == "SezImpTimp") return ChiaveSezioneVolta::ImpostaTimpano;
    if (k == "SezMezTimp") return ChiaveSezioneVolta::MezzeriaTimpano;
    if (k == "SezChiTimp") return ChiaveSezioneVolta::ChiaveTimpano;
    if (k == "SezEstrColm") return ChiaveSezioneVolta::EstremoColmo;
    if (k == "SezL/4Colm") return ChiaveSezioneVolta::QuartoColmo;
    if (k == "SezMezColm") return ChiaveSezioneVolta::MezzeriaColmo;
    return ChiaveSezioneVolta::Rettangolo;
}

double PendenzaMensola(ChiaveSezioneVolta k, double f, double y) {
    switch (k) {
        case ChiaveSezioneVolta::ImpostaTimpano:
        case ChiaveSezioneVolta::EstremoColmo: return std::atan(2 * f / y);
        case ChiaveSezioneVolta::MezzeriaTimpano:
        case ChiaveSezioneVolta::QuartoColmo: return std::atan(f / y);
        default: return 0;
    }
}

void DisegnaSezione(double X, double Y, double b, double h, double k, const std::string& inferiori,
                    const std::string& superiori, const std::string& parete, const std::string& staffe,
                    std::string_view chiave, const ContestoSezioniVolta& ctx) {
    using namespace volta;
    const double c = ctx.Copriferro, t = ctx.Spessore, s = h - 2 * c;
    const ChiaveSezioneVolta key = ChiaveSezioneVoltaDi(chiave);
    const double a = PendenzaMensola(key, ctx.Falda, ctx.LuceY), ta = std::tan(a), sp = k * t / std::cos(a);
    colore(2, 2);
    linea(X, Y, X + k * b, Y);
    const double R = X + k * b;
    switch (key) {
        case ChiaveSezioneVolta::ImpostaTimpano:
        case ChiaveSezioneVolta::MezzeriaTimpano:
        case ChiaveSezioneVolta::ChiaveTimpano: {
            const double ys = key == ChiaveSezioneVolta::ChiaveTimpano ? h / 2 - t / 2
                                                                        : h / 2 + (b / 2) * ta - (t / 2) / std::cos(a);
            linea(R, Y, R, Y + k * ys);
            linea(R, Y + k * ys, R + 8 * k, Y + k * (ys + 8 * ta));
            linea(R, Y + k * ys + sp, R + 8 * k, Y + k * (ys + 8 * ta) + sp);
            linea(R, Y + k * h, R, Y + k * ys + sp);
            linea(R, Y + k * h, X, Y + k * h);
            linea(X, Y, X, Y + k * h);
            break;
        }
        case ChiaveSezioneVolta::EstremoColmo:
        case ChiaveSezioneVolta::QuartoColmo:
        case ChiaveSezioneVolta::MezzeriaColmo:
            linea(R, Y, R + 8 * k, Y - 8 * k * ta);
            linea(R, Y + sp, R + 8 * k, Y - 8 * k * ta + sp);
            linea(R, Y + k * h, R, Y + sp);
            linea(R, Y + k * h, X, Y + k * h);
            linea(X, Y + sp, X, Y + k * h);
            linea(X, Y + sp, X - 8 * k, Y + sp - 8 * k * ta);
            linea(X, Y, X - 8 * k, Y - 8 * k * ta);
            break;
        case ChiaveSezioneVolta::Rettangolo:
            linea(R, Y + k * h, R, Y);
            linea(R, Y + k * h, X, Y + k * h);
            linea(X, Y + k * h, X, Y);
            break;
    }
    // The stirrup with its two hook strokes at the upper left corner.
    const auto staffa = [&](double x0, double y0, double w, double hh) {
        colore(12, 1);
        linea(x0, y0, x0 + k * w, y0);
        linea(x0 + k * w, y0, x0 + k * w, y0 + k * hh);
        linea(x0 + k * w, y0 + k * hh, x0, y0 + k * hh);
        linea(x0, y0 + k * hh, x0, y0);
        linea(x0 + k * 1.5, y0 + k * hh, x0 + k * 3.5, y0 + k * (hh - 2));
        linea(x0, y0 + k * (hh - 1.5), x0 + k * 2, y0 + k * (hh - 3.5));
    };
    staffa(X + k * c, Y + k * c, b - 2 * c, s);
    const auto ferro = [&](double x, double y, double px, double py) {
        colore(12, 1);
        punto(x, y, k);
        colore(7, 7);
        linea(x, y, px, py);
    };
    // A row of bars at height y with its label at (px, py).
    const auto fila = [&](const std::string& t_fila, double y, double px, double py) {
        const int n = ContaFerriSezione(t_fila);
        if (n <= 0) return;
        ferro(X + k * (c + 1), y, px, py);
        ferro(X + k * (b - c - 1), y, px, py);
        const double lung = ctx.AltTesto * Caratteri(t_fila);
        linea(px, py, px + lung, py);
        testo(t_fila, px + 3, py + 3, ctx.AltTesto);
        const double p = (b - 2 * c - 2) / (n - 1);
        for (int m = 1; m <= n - 2; ++m) ferro(X + k * (c + 1 + m * p), y, px, py);
    };
    fila(inferiori, Y + k * (c + 1), R, Y - 7 * k);
    const int ns = Numero(parete);
    if (ns > 0) {
        const double q = (h - 2 * c - 2) / (ns + 1);
        const double psx = X - 5 * k, psy = Y + k * h / 2;
        for (int j = 1; j <= ns; ++j) {
            const double y = Y + k * (c + 1 + j * q);
            ferro(X + k * (c + 1), y, psx, psy);
            ferro(X + k * (b - c - 1), y, psx, psy);
        }
        const std::string e = std::to_string(ns) + "+" + parete;
        const double x0 = psx - ctx.AltTesto * Caratteri(e);
        linea(x0, psy, psx, psy);
        testo(e, x0 + 3, psy + 3, ctx.AltTesto);
    }
    fila(superiori, Y + k * (h - c - 1), R, Y + k * (h + 7));
    colore(2, 2);
    const std::string misura = Intero(b) + "x" + Intero(h);
    testo(misura, XCentrato(misura, X, k * b, ctx.AltTesto), Y - ctx.AltTesto - 4 * k, ctx.AltTesto);
    testo("Staffa " + staffe, X + k * (b + 13), Y + k * (h - c + 4), ctx.AltTesto);
    // The stirrup's detail beside the section, its two sides and its cut length (20 cm of hooks).
    const double xd = X + k * (b + 13), yd = Y + k * c, wd = b - 2 * c;
    staffa(xd, yd, wd, s);
    colore(2, 2);
    const std::string sw = Intero(wd), sh = Intero(s);
    testo(sw, xd + k * wd - ctx.AltQuote * 0.88 * Caratteri(sw) - 2, yd + k * s + 2, ctx.AltQuote);
    testo(sh, xd + k * wd + 2, yd + k * s - 2, ctx.AltQuote, 270);
    const std::string L = "L=" + Intero(2 * wd + 2 * s + 20);
    testo(L, XCentrato(L, xd, k * wd, ctx.AltTesto), Y - ctx.AltTesto - 2, ctx.AltTesto);
}

void DisegnaSezioneMembrana(double X, double Y, const MembranaVolta& m, double spessore_m, int FiMinRipart,
                            const ContestoSezioniVolta& ctx) {
    using namespace volta;
    constexpr double k = 5, W = 275;
    const double cv = m.CopriferroMembrana, dm = FiMinRipart / 10.0;
    const std::string& arm = m.ArmaturaMembrana;
    const auto segno = arm.find(rt::kDiameterSign);
    const int fi = segno == std::string::npos ? 0 : Numero(std::string_view(arm).substr(segno + rt::kDiameterSign.size()));
    const double dM = fi / 10.0;
    const double t = 2 * cv + 4 * dm + dM;
    const auto Yp = [&](double prof) { return Y - k * prof; };
    colore(4, 2);
    testo("SEZIONE MEMBRANA", X + 60, Y + 60, ctx.AltTitolo);
    linea(X, Y, X + W, Y);
    colore(12, 1);
    linea(X, Yp(cv + dm), X + W, Yp(cv + dm));
    for (const double i : {0.0, 20.0, 40.0}) {
        colore(12, 1);
        punto(X + k * (i + 5), Yp(cv + dm / 2), k * dm / 2);
        punto(X + k * (i + 5), Yp(cv + 3.5 * dm + dM), k * dm / 2);
        colore(8, 8);
        linea(X + k * (i + 4), Yp(t - cv), X + k * (i + 6), Yp(t - cv));
        linea(X + k * (i + 4), Yp(t - cv), X + k * (i + 3), Yp(t));
        linea(X + k * (i + 6), Yp(t - cv), X + k * (i + 7), Yp(t));
    }
    colore(12, 1);
    linea(X, Yp(cv + 2 * dm), X + W, Yp(cv + 2 * dm));
    linea(X, Yp(cv + 2 * dm + dM), X + W, Yp(cv + 2 * dm + dM));
    punto(X + 175, Yp(cv + 2 * dm + dM / 2), k * dM / 2);
    linea(X, Yp(cv + 3 * dm + dM), X + W, Yp(cv + 3 * dm + dM));
    colore(4, 2);
    linea(X, Yp(t), X + W, Yp(t));
    // The labels of the mesh and of the main bars.
    colore(8, 8);
    const double h = ctx.AltTesto;
    const double qx = X + 85, qy = Yp(cv + dm / 2) + 35;
    linea(X + 25, Yp(cv + dm / 2), qx, qy);
    linea(X + 50, Yp(cv + 1.5 * dm), qx, qy);
    const auto etichetta = [&](const std::string& e, double x, double y, double extra) {
        linea(x, y, x + 0.9 * h * Caratteri(e) + extra, y);
        PosizionaTestoQuota(e, h, 0, "Q_AD");
        testo(e, x + Vista.DXTesto, y + Vista.DYTesto, h);
    };
    etichetta(m.ReteInferiore, qx, qy, 2);
    linea(X + 175, Yp(4), X + 225, Y + 15);
    const int nb = Numero(arm);
    const std::string principale = "1" + std::string(rt::kDiameterSign) + std::to_string(fi) + "/" +
                                   (nb > 0 ? rt::number_text(100.0 / nb) : std::string("0")) + " cm";
    etichetta(principale, X + 225, Y + 15, 0);
    // The chain of the thickness: ticks at the eight levels, each layer's size beside its
    // interval, alternately right and left of the line.
    const double t0 = std::round(100 * spessore_m);
    linea(X - 25, Y + 3, X - 25, Yp(t0) - 3);
    const double livelli[8] = {0, cv, cv + dm, cv + 2 * dm, cv + 2 * dm + dM, cv + 3 * dm + dM, cv + 4 * dm + dM, t};
    for (const double l : livelli) linea(X - 28, Yp(l), X - 22, Yp(l));
    const double hq = 0.6 * ctx.AltQuote;
    for (int i = 0; i < 7; ++i) {
        const double sz = livelli[i + 1] - livelli[i];
        const double ym = (Yp(livelli[i]) + Yp(livelli[i + 1])) / 2 - hq / 2;
        const double xt = i % 2 == 0 ? X - 21 : (i == 3 ? X - 38 : X - 40);
        testo(Misura(sz), xt, ym, hq);
    }
    for (const double l : livelli) linea(X - 27, Yp(l) - 2, X - 23, Yp(l) + 2);
    tratteggio(X, Yp(t0) - 5, X, Y + 5, 2, 2);
    tratteggio(X + W, Yp(t0) - 5, X + W, Y + 5, 2, 2);
}

std::vector<SezioneRigaVolta> SezioniRigaVolta(const RisultatiVolta& r) {
    const TimpanoVolta& t = r.Timpano;
    const ColmoVolta& m = r.Colmo;
    const double hi = t.AltezzaTimpanoImposta, bt = t.BaseTimpano, bc = m.BaseColmo;
    const FerriSezioneVolta fc = SuddividiFerri(r.Catena.FerriCatena);
    const FerriSezioneVolta fp = SuddividiFerri(r.Pendini.FerriPendino);
    const FerriSezioneVolta fl = SuddividiFerri(r.Pilastri.FerriPilastro);
    const double L = r.Pilastri.LatoPilastro;
    return {
        {"SEZIONE TIMPANO IMPOSTA", bt, hi, t.FerriTimpanoInf, t.FerriTimpanoSup, t.FerriPareteTimpano,
         t.StaffeTimpano, "SezImpTimp", 0, 1, 0},
        {"SEZIONE TIMPANO MEZZERIA", bt, t.AltezzaTimpanoMezzeria, t.FerriTimpanoInf, t.FerriTimpanoSup,
         t.FerriPareteTimpano, t.StaffeTimpano, "SezMezTimp", 1, 1, 5 * (hi - t.AltezzaTimpanoMezzeria)},
        {"SEZIONE TIMPANO CHIAVE", bt, t.AltezzaTimpanoChiave, t.FerriTimpanoInf, t.FerriTimpanoSup,
         t.FerriPareteTimpano, t.StaffeTimpano, "SezChiTimp", 2, 1, 5 * (hi - t.AltezzaTimpanoChiave)},
        {"SEZIONE COLMO ESTREMO", bc, m.AltezzaColmoEstremo, m.FerriColmoInf, m.FerriColmoSup, m.FerriPareteColmo,
         m.StaffeColmo, "SezEstrColm", 0, 2, 0},
        {"SEZIONE COLMO L/4", bc, m.AltezzaColmoQuarto, m.FerriColmoInf, m.FerriColmoSup, m.FerriPareteColmo,
         m.StaffeColmo, "SezL/4Colm", 1, 2, 0},
        {"SEZIONE COLMO MEZZERIA", bc, m.AltezzaColmoMezzeria, m.FerriColmoInf, m.FerriColmoSup, m.FerriPareteColmo,
         m.StaffeColmoCentro, "SezMezColm", 2, 2, 0},
        {"SEZIONE CATENA", r.Catena.BaseCatena, r.Catena.AltezzaCatena, fc.Inferiori, fc.Superiori, fc.Parete,
         r.Catena.StaffeCatena, "", 0, 3, 0},
        {"SEZIONE PENDINI", r.Pendini.BasePendino, r.Pendini.AltezzaPendino, fp.Inferiori, fp.Superiori, fp.Parete,
         r.Pendini.StaffePendino, "", 1, 3, 0},
        {"SEZIONE PILASTRI", L, L, fl.Inferiori, fl.Superiori, fl.Parete, r.Pilastri.StaffePilastro, "", 2, 3, 0},
    };
}

void DisegnaSezioneRigaVolta(const SezioneRigaVolta& s, double X, double Y, const ContestoSezioniVolta& c) {
    using namespace volta;
    colore(2, 7);
    testo(s.Titolo, XCentrato(s.Titolo, X, 5 * s.b, c.AltTitolo), Y + 5 * s.h + 60, c.AltTitolo);
    DisegnaSezione(X, Y, s.b, s.h, 5, s.Inferiori, s.Superiori, s.Parete, s.Staffe, s.Chiave, c);
    colore(2, 7);
}

std::optional<Riquadro> IngombroVolta(const std::function<void()>& disegna) {
    return IngombroSuProva([&](platform::Surface&) {
        disegna();
        return true;
    });
}

namespace {

// What `disegna` draws; an empty box at the origin when nothing.
Riquadro Misura(const std::function<void()>& disegna) { return IngombroVolta(disegna).value_or(Riquadro{}); }

bool Sovrapposte(double a1, double a2, double b1, double b2, double distacco) {
    return a1 < b2 + distacco && b1 < a2 + distacco;
}

}  // namespace

RigaSezioniVolta ImpaginaSezioniVolta(const RisultatiVolta& r, double xa, double ya, int FiMinRipart,
                                      const ContestoSezioniVolta& c, double x_minima, double y_massima,
                                      double distacco) {
    const std::vector<SezioneRigaVolta> sez = SezioniRigaVolta(r);
    // Each section's box about its own corner, its title included.
    std::vector<Riquadro> box;
    for (const SezioneRigaVolta& s : sez) box.push_back(Misura([&] { DisegnaSezioneRigaVolta(s, 0, 0, c); }));
    const Riquadro mem =
        Misura([&] { DisegnaSezioneMembrana(0, 0, r.Membrana, r.SpessoreMembrana, FiMinRipart, c); });
    const auto su_righe = [&](int riga, bool alto) {
        double v = alto ? -1e300 : 1e300;
        for (std::size_t i = 0; i < sez.size(); ++i)
            if (sez[i].Riga == riga) v = alto ? std::max(v, sez[i].Sopra + box[i].y2) : std::min(v, sez[i].Sopra + box[i].y1);
        return v;
    };
    const auto su_colonna = [&](int col, bool destra) {
        double v = destra ? -1e300 : 1e300;
        for (std::size_t i = 0; i < sez.size(); ++i)
            if (sez[i].Colonna == col) v = destra ? std::max(v, box[i].x2) : std::min(v, box[i].x1);
        return v;
    };

    RigaSezioniVolta g;
    const double hi = r.Timpano.AltezzaTimpanoImposta, he = r.Colmo.AltezzaColmoEstremo;
    g.Xs = std::max(xa + 250, x_minima + distacco - su_colonna(0, false));
    g.Xc[0] = g.Xs;
    for (int k = 1; k < 3; ++k)
        g.Xc[k] = std::max(g.Xc[k - 1] + 500, g.Xc[k - 1] + su_colonna(k - 1, true) + distacco - su_colonna(k, false));
    g.Yr1 = std::min(ya - 175 - 5 * hi, y_massima - distacco - su_righe(1, true));
    g.Yr2 = std::min(g.Yr1 - 350, g.Yr1 + su_righe(1, false) - distacco - su_righe(2, true));
    g.Yr3 = std::min(g.Yr2 - 5 * he - 225, g.Yr2 + su_righe(2, false) - distacco - su_righe(3, true));
    // The strip after the third column, clear of every section beside it.
    g.YMembrana = g.Yr1;
    g.XMembrana = g.Xs + 1350;
    const double riga[4] = {0, g.Yr1, g.Yr2, g.Yr3};
    for (std::size_t i = 0; i < sez.size(); ++i) {
        const double y0 = riga[sez[i].Riga] + sez[i].Sopra;
        if (Sovrapposte(y0 + box[i].y1, y0 + box[i].y2, g.YMembrana + mem.y1, g.YMembrana + mem.y2, distacco))
            g.XMembrana = std::max(g.XMembrana, g.Xc[static_cast<std::size_t>(sez[i].Colonna)] + box[i].x2 + distacco - mem.x1);
    }
    return g;
}

void DisegnaSezioniVolta(const RisultatiVolta& r, const RigaSezioniVolta& g, int FiMinRipart,
                         const ContestoSezioniVolta& c) {
    const double riga[4] = {0, g.Yr1, g.Yr2, g.Yr3};
    for (const SezioneRigaVolta& s : SezioniRigaVolta(r))
        DisegnaSezioneRigaVolta(s, g.Xc[static_cast<std::size_t>(s.Colonna)], riga[s.Riga] + s.Sopra, c);
    DisegnaSezioneMembrana(g.XMembrana, g.YMembrana, r.Membrana, r.SpessoreMembrana, FiMinRipart, c);
}

}  // namespace dunor
