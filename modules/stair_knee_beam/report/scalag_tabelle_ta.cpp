#include "modules/stair_knee_beam/report/scalag_tabelle_ta.h"

#include <array>
#include <cmath>

#include "common/report/relazione_scala.h"
#include "modules/stair_knee_beam/report/scalag_azioni_massime.h"
#include "runtime/format.h"
#include "runtime/text.h"

namespace dunor {

namespace {

constexpr const char* kPunto = "\\'b7";  // the middle dot of "kg·m"

int L(const std::string& s) { return static_cast<int>(rt::len(s)); }
int mod(int a, int m) { return ((a % m) + m) % m; }
std::string nome(const std::string& n, int pad) { return "{\\f1\\fs16\\b " + n + "}" + std::to_string(pad); }
std::string cella(const std::string& v, int pad) { return "{\\f1\\fs18 " + v + "}" + std::to_string(pad); }
std::string N(double v, const char* f) { return rt::format_number(v, f); }
std::string unita(const std::string& u, int pad) { return "{\\f1\\fs16 " + u + "}" + std::to_string(pad); }

TabellaCarichiSG tabella(const char* didascalia, const char* larghezze, TableCells T) {
    TabellaCarichiSG t;
    t.Didascalia = didascalia;
    t.Larghezze = larghezze;
    t.Celle = std::move(T);
    t.DueACapoPrima = false;
    return t;
}

double permanente(const CaricoTrattoSG& c) { return c.G1 + c.G2; }

// The forces' or the couples' table: the span's actions, then the left cantilever's, then the
// right one's, the first before the second in each; an action of 0 has no row.
TabellaCarichiSG concentrate(const CarichiRelazioneSG& c, bool forze) {
    const std::array<double, 2> v = forze ? std::array{c.ForzaF1, c.ForzaF2} : std::array{c.MomentoM1, c.MomentoM2};
    const std::array<double, 2> x = forze ? std::array{c.AscissaF1, c.AscissaF2} : std::array{c.AscissaM1, c.AscissaM2};
    const int n = (v[0] != 0) + (v[1] != 0);
    TableCells T(3, 2 + n);
    T(1, 1) = "{\\f1\\fs16\\b0\\i Tratto}26";
    T(2, 1) = "{\\f1\\fs16 Ascissa}22";
    T(3, 1) = forze ? "{\\f1\\fs16 Forza}24" : "{\\f1\\fs16 Momento}20";
    T(1, 2) = "\r";
    T(2, 2) = "{\\f1\\fs16 [cm]}25";
    T(3, 2) = forze ? unita(c.UMForza + "]", 25) : unita(c.UMForza + kPunto + "m]", 22);
    int r = 2;
    for (int dove : {0, -1, 1})
        for (std::size_t i = 0; i < 2; ++i) {
            if (v[i] == 0) continue;
            const int qui = x[i] < 0 ? -1 : x[i] >= c.LuceComplessiva ? 1 : 0;
            if (qui != dove) continue;
            ++r;
            T(1, r) = nome(dove == 0 ? "Campata" : dove < 0 ? "Sbalzo sx" : "Sbalzo dx", 2);
            // The abscissa and the action as typed.
            const std::string a = dove < 0 ? DatoScalaSegnato(x[i], 0) : DatoScala(dove > 0 ? x[i] - c.LuceComplessiva : x[i], 0);
            const std::string f = DatoScalaSegnato(v[i], 0);
            T(2, r) = cella(a, 26 - mod(L(a) + 1, 3));
            T(3, r) = cella(f, 27 - mod(L(f) + 2, 4));
        }
    return tabella(forze ? " - Forze concentrate" : " - Momenti concentrati", "3730;3400;3400", T);
}

}  // namespace

TabellaCarichiSG TabellaScalaTASG(const DatiTabelleTASG& x, const std::string& testo) {
    const GeometriaRelazioneSG& g = x.G;
    const CarichiRelazioneSG& q = x.Q;
    struct Riga {
        const char* nome;
        double luce, altezza, inerzia, perm;
    };
    const double Ig = 100000000.0 * g.InerziaGinocchio;
    const double Gp = q.G1Pianerottolo + q.G2Pianerottolo, Gr = q.G1Rampa + q.G2Rampa;
    std::vector<Riga> righe;
    if (g.LuceSbalzoSx > 0) righe.push_back({"Sbalzo sx", g.LuceSbalzoSx, g.AltezzaPianerottolo, Ig, Gp});
    if (g.LucePianerottoloSx > 0) righe.push_back({"Pianerottolo sx", g.LucePianerottoloSx, g.AltezzaPianerottolo, Ig, Gp});
    righe.push_back({"Rampa", g.LuceRampa, g.SpessoreSolettaRampa, InerziaTabellaSG(g.LarghezzaRampa, g.SpessoreSolettaRampa), Gr});
    if (g.LucePianerottoloDx > 0) righe.push_back({"Pianerottolo dx", g.LucePianerottoloDx, g.AltezzaPianerottolo, Ig, Gp});
    if (g.LuceSbalzoDx > 0) righe.push_back({"Sbalzo dx", g.LuceSbalzoDx, g.AltezzaPianerottolo, Ig, Gp});
    TableCells T(6, 2 + static_cast<int>(righe.size()));
    T(1, 1) = "{\\f1\\fs16\\b0\\i Tratto}16", T(2, 1) = "{\\f1\\fs16 Luce}10", T(3, 1) = "{\\f1\\fs16 Altezza}8";
    T(4, 1) = "{\\f1\\fs16 Inerzia}7", T(5, 1) = "{\\f1\\fs16 Q\\f1\\dn5\\fs14 var}10";
    T(6, 1) = "{\\f1\\fs16 Q\\f1\\dn5\\fs14 acc}10";
    T(1, 2) = "\r", T(2, 2) = "{\\f1\\fs16 [cm]}10", T(3, 2) = "{\\f1\\fs16 [cm]}10";
    T(4, 2) = "{\\f1\\fs16 [cm\\up5\\fs12 4\\fs16\\dn0 ]}9";
    T(5, 2) = T(6, 2) = unita(q.UMForza + "/m\\up5\\fs12 2\\fs16\\dn0 ]", 7);
    int r = 2;
    for (const Riga& w : righe) {
        ++r;
        // Lengths, depths and the variable load as typed; the inertia and the loads summed are derived.
        const std::string a = DatoScala(w.luce, 0), h = DatoScala(w.altezza, 1), i = N(w.inerzia, "0"), p = N(w.perm, "0.0"),
                          v = DatoScala(q.Variabile, 0);
        T(1, r) = nome(w.nome, 2);
        T(2, r) = cella(a, 11 - mod(L(a) + 1, 3));
        T(3, r) = cella(h, 11 - mod(L(h), 3));
        T(4, r) = cella(i, 9 - mod(L(i), 4));
        T(5, r) = cella(p, 11 - mod(L(p), 3));
        T(6, r) = cella(v, 11 - mod(L(v), 3));
    }
    TabellaCarichiSG t = tabella("", "2530;1600;1600;1600;1600;1600", T);
    t.Didascalia = " - Geometria e Carichi sulla " + testo;
    return t;
}

std::vector<TabellaCarichiSG> TabelleGinocchioTASG(const DatiTabelleTASG& x) {
    const GeometriaRelazioneSG& g = x.G;
    const CarichiRelazioneSG& q = x.Q;
    struct Riga {
        const char* nome;
        const CaricoTrattoSG* c;
    };
    std::vector<Riga> righe;
    if (g.LucePianerottoloSx + g.LuceSbalzoSx > 0) righe.push_back({"Pianer. sx", &q.GinocchioSx});
    righe.push_back({"Campata", &q.GinocchioRampa});
    if (g.LucePianerottoloDx + g.LuceSbalzoDx > 0) righe.push_back({"Pianer. dx", &q.GinocchioDx});
    TableCells T(7, 2 + static_cast<int>(righe.size()));
    T(1, 1) = "{\\f1\\fs16\\b0\\i Tratto}12", T(2, 1) = "{\\f1\\fs16 Base}8", T(3, 1) = "{\\f1\\fs16 Altezza}6";
    T(4, 1) = "{\\f1\\fs16 Inerzia}5", T(5, 1) = "{\\f1\\fs16 Q\\f1\\dn5\\fs14 var}9";
    T(6, 1) = "{\\f1\\fs16 Q\\f1\\dn5\\fs14 acc}9", T(7, 1) = "{\\f1\\fs16 Q\\f1\\dn5\\fs14 torc}8";
    T(1, 2) = "\r", T(2, 2) = T(3, 2) = "{\\f1\\fs16 [cm]}8", T(4, 2) = "{\\f1\\fs16 [m\\up5\\fs12 4\\fs16\\dn0 ]}8";
    T(5, 2) = T(6, 2) = unita(q.UMForza + "/m]", 6);
    T(7, 2) = unita(q.UMForza + kPunto + "m/m]", 4);
    const double I = (g.BaseTraveGinocchio / 100) * std::pow(g.AltezzaTraveGinocchio / 100, 3) / 12;
    int r = 2;
    for (const Riga& w : righe) {
        ++r;
        const std::string b = DatoScala(g.BaseTraveGinocchio, 0), h = DatoScala(g.AltezzaTraveGinocchio, 0), i = N(I, "0.000000"),
                          p = N(permanente(*w.c), "0"), a = N(w.c->Qk, "0"), t = N(w.c->Torcente, "0");
        T(1, r) = nome(w.nome, 2);
        T(2, r) = cella(b, 9 - mod(L(b) + 1, 3));
        T(3, r) = cella(h, 11 - mod(L(h), 3));
        T(4, r) = cella(i, 4 - mod(L(i), 4));
        T(5, r) = cella(p, 9 - mod(L(p), 3));
        T(6, r) = cella(a, 9 - mod(L(a), 3));
        T(7, r) = cella(t, 8 - mod(L(t), 3));
    }
    std::vector<TabellaCarichiSG> out{tabella(" - Geometria e carichi sulla trave a ginocchio", "2130;1400;1400;1400;1400;1400;1400", T)};
    if (q.ForzaF1 != 0 || q.ForzaF2 != 0) out.push_back(concentrate(q, true));
    if (q.MomentoM1 != 0 || q.MomentoM2 != 0) out.push_back(concentrate(q, false));
    return out;
}

TabellaCarichiSG TabellaTestateTASG(const DatiTabelleTASG& x) {
    const GeometriaRelazioneSG& g = x.G;
    const CarichiRelazioneSG& q = x.Q;
    const double S = g.LarghezzaTrombino + g.BaseTraveGinocchio + 2 * g.LarghezzaRampa;
    TableCells T(8, 4);
    T(1, 1) = "{\\f1\\fs16\\b0\\i Tratto}6", T(2, 1) = "{\\f1\\fs16 Luce}7", T(3, 1) = "{\\f1\\fs16 Base}7";
    T(4, 1) = "{\\f1\\fs16 Altezza}5", T(5, 1) = "{\\f1\\fs16 Inerzia}5", T(6, 1) = "{\\f1\\fs16 Carico}6";
    T(7, 1) = "{\\f1\\fs16 M\\dn4\\fs12 sx\\fs16\\dn0}8", T(8, 1) = "{\\f1\\fs16 M\\dn4\\fs12 dx\\fs16\\dn0}8";
    T(1, 2) = "\r", T(2, 2) = "{\\f1\\fs16 [cm]}8", T(3, 2) = T(4, 2) = "{\\f1\\fs16 [cm]}7";
    T(5, 2) = "{\\f1\\fs16 [cm\\up5\\fs12 4\\fs16\\dn0 ]}7";
    T(6, 2) = unita(q.UMForza + "/m]", 5);
    T(7, 2) = T(8, 2) = unita(q.UMForza + kPunto + "m]", 5);
    const auto riga = [&](int r, const char* n, double B, double H, double carico, double M) {
        const std::string s = N(S, "0"), b = DatoScala(B, 0), h = DatoScala(H, 0), i = N(InerziaTabellaSG(B, H), "0"),
                          c = N(carico, "0"), ms = N(M, " 0;-0"), md = N(-M, " 0;-0");
        T(1, r) = nome(n, 1);
        T(2, r) = cella(s, 9 - mod(L(s) + 1, 3));
        T(3, r) = cella(b, 9 - mod(L(b) + 1, 3));
        T(4, r) = cella(h, 9 - mod(L(h) + 1, 3));
        T(5, r) = cella(i, 7 - mod(L(i), 4));
        T(6, r) = cella(c, 9 - mod(L(c) + 1, 3));
        T(7, r) = cella(ms, 6 - mod(L(ms) + 1, 3));
        T(8, r) = cella(md, 6 - mod(L(md) + 1, 3));
    };
    riga(3, "Testata sx", g.BaseTraveTestataSx, g.AltezzaTraveTestataSx, x.CaricoTestataSx, q.MomEstremoTestataSx);
    riga(4, "Testata dx", g.BaseTraveTestataDx, g.AltezzaTraveTestataDx, x.CaricoTestataDx, q.MomEstremoTestataDx);
    return tabella(" - Geometria e carichi sulle travi di testata", "1430;1300;1300;1300;1300;1300;1300;1300", T);
}

TabellaCarichiSG TabellaPianerottoloTASG(const DatiTabelleTASG& x) {
    const GeometriaRelazioneSG& g = x.G;
    const CarichiRelazioneSG& q = x.Q;
    const double S = g.LarghezzaTrombino + g.BaseTraveGinocchio + 2 * g.LarghezzaRampa;
    const std::string s = N(S, "0"), h = DatoScala(g.AltezzaPianerottolo, 0),
                      p = N(q.G1Pianerottolo + q.G2Pianerottolo, " 0;-0"), a = DatoScalaSegnato(q.Variabile, 0);
    const std::string Um2 = q.UMForza + "/m\\'b2]", Um = q.UMForza + kPunto + "m]";
    if (q.SolaioAlleggerito == 1) {
        const double M = q.InterasseTravetti * q.MomEstremoPianerottolo / 100;
        const std::string i = DatoScala(q.InterasseTravetti, 1), b = DatoScala(x.LarghezzaTravetto, 1),
                          t = DatoScala(x.SpessoreSoletta, 1),
                          ms = N(M, " 0;-0"), md = N(-M, " 0;-0");
        TableCells T(9, 3);
        T(1, 1) = "{\\f1\\fs16 Luce}5", T(2, 1) = "{\\f1\\fs16 Altezza}3", T(3, 1) = "{\\f1\\fs16 I \\dn4\\fs12 travetti\\dn0}4";
        T(4, 1) = "{\\f1\\fs16 B \\dn4\\fs12 travetti\\dn0}4", T(5, 1) = "{\\f1\\fs16 h \\dn4\\fs12 soletta\\dn0}4";
        T(6, 1) = "{\\f1\\fs16 Q \\dn4\\fs12 perm\\dn0}5", T(7, 1) = "{\\f1\\fs16 Q \\dn4\\fs12 acc\\dn0}6";
        T(8, 1) = "{\\f1\\fs16 M \\dn4\\fs12 sx\\fs16\\dn0}6", T(9, 1) = "{\\f1\\fs16 M \\dn4\\fs12 dx\\fs16\\dn0}6";
        for (int j = 1; j <= 5; ++j) T(j, 2) = "{\\f1\\fs16 [cm]}6";
        T(6, 2) = T(7, 2) = unita(Um2, 3);
        T(8, 2) = T(9, 2) = unita(Um, 4);
        T(1, 3) = cella(s, 8 - mod(L(s) + 2, 3));
        T(2, 3) = cella(h, 8 - mod(L(h) + 2, 3));
        T(3, 3) = cella(i, 7 - mod(L(i), 3));
        T(4, 3) = cella(b, 7 - mod(L(b), 3));
        T(5, 3) = cella(t, 7 - mod(L(t), 3));
        T(6, 3) = cella(p, 8 - mod(L(p) + 2, 4));
        T(7, 3) = cella(a, 8 - mod(L(a) + 2, 4));
        T(8, 3) = cella(ms, 7 - mod(L(ms) + 2, 4));
        T(9, 3) = cella(md, 7 - mod(L(md) + 2, 4));
        return tabella(" - Geometria e carichi sul pianerottolo", "1170;1170;1170;1170;1170;1170;1170;1170;1170", T);
    }
    const double M = q.MomEstremoPianerottolo;
    const std::string ms = N(M, " 0;-0"), md = N(-M, " 0;-0");
    TableCells T(6, 3);
    T(1, 1) = "{\\f1\\fs16 Luce}10", T(2, 1) = "{\\f1\\fs16 Altezza}8", T(3, 1) = "{\\f1\\fs16 Q \\dn4\\fs12 perm\\dn0}10";
    T(4, 1) = "{\\f1\\fs16 Q \\dn4\\fs12 acc\\dn0}11", T(5, 1) = "{\\f1\\fs16 M \\dn4\\fs12 sx\\fs16\\dn0}11";
    T(6, 1) = "{\\f1\\fs16 M \\dn4\\fs12 dx\\fs16\\dn0}11";
    T(1, 2) = T(2, 2) = "{\\f1\\fs16 [cm]}11";
    T(3, 2) = T(4, 2) = unita(Um2, 8);
    T(5, 2) = T(6, 2) = unita(Um, 9);
    T(1, 3) = cella(s, 13 - mod(L(s) + 2, 3));
    T(2, 3) = cella(h, 13 - mod(L(h) + 2, 3));
    T(3, 3) = cella(p, 13 - mod(L(p) + 2, 4));
    T(4, 3) = cella(a, 13 - mod(L(a) + 2, 4));
    T(5, 3) = cella(ms, 13 - mod(L(ms) + 2, 4));
    T(6, 3) = cella(md, 13 - mod(L(md) + 2, 4));
    return tabella(" - Geometria e carichi sul pianerottolo", "1755;1755;1755;1755;1755;1755", T);
}

TabellaCarichiSG TabellaGradinoTASG(const DatiTabelleTASG& x) {
    const GeometriaRelazioneSG& g = x.G;
    const std::string l = N(g.BaseTraveGinocchio / 2 + g.LarghezzaRampa, "0"), bm = N(x.BaseMinimaGradino, "0.0"),
                      bM = N(x.BaseMassimaGradino, "0.0"), h = N(x.AltezzaUtileGradino, "0.0"), q = N(x.CaricoGradino, "0");
    TableCells T(5, 3);
    T(1, 1) = "{\\f1\\fs16 Luce}12", T(2, 1) = "{\\f1\\fs16 B \\dn4\\fs12 min\\dn0}14";
    T(3, 1) = "{\\f1\\fs16 B \\dn4\\fs12 max\\dn0}14", T(4, 1) = "{\\f1\\fs16 H \\dn4\\fs12 utile\\dn0}13";
    T(5, 1) = "{\\f1\\fs16 Q \\dn4\\fs12 ortho\\fs16\\dn0}12";
    T(1, 2) = "{\\f1\\fs16 [cm]}13", T(2, 2) = T(3, 2) = T(4, 2) = "{\\f1\\fs16 [cm]}14";
    T(5, 2) = unita(x.Q.UMForza + "/m]", 11);
    T(1, 3) = cella(l, 15 - mod(L(l) + 2, 3));
    T(2, 3) = cella(bm, 16 - mod(L(bm) + 2, 3));
    T(3, 3) = cella(bM, 16 - mod(L(bM) + 2, 4));
    T(4, 3) = cella(h, 16 - mod(L(h) + 2, 4));
    T(5, 3) = cella(q, 15 - mod(L(q) + 2, 4));
    return tabella(" - Geometria e carichi sul gradino", "2106;2106;2106;2106;2106", T);
}

SollecitazioniMaxTASG TabellaSollecitazioniMaxTASG(const SezioniGinocchioScalaG& sz, const LimitiTASG& l, bool SI,
                                                   const std::string& UMForza) {
    SollecitazioniMaxTASG out;
    const GruppiSezioniSG g = RaggruppaSezioniSG(sz, true);
    out.RifSezioni = g.RifSezioni;
    TableCells T(10, 2 + static_cast<int>(g.Righe.size()));
    const std::string u = rt::trim(UMForza);
    T(1, 1) = "{\\f1\\fs16 Ascissa}2", T(2, 1) = "{\\f1\\fs16 M\\dn5\\fs12 flet\\dn0\\b0 }6", T(3, 1) = "{\\f1\\fs16 T}8";
    T(4, 1) = "{\\f1\\fs16 M\\dn5\\fs12 tor\\dn0\\b0 }6", T(5, 1) = "{\\f1\\fs16 A\\dn5\\fs12 f\\dn0\\b0 }7";
    T(6, 1) = "{\\f1\\fs16 A'\\dn5\\fs12 f\\dn0\\b0 }7", T(7, 1) = "{\\f2\\fs16 s\\f1\\dn5\\fs12 c\\dn0\\b0 }7";
    T(8, 1) = "{\\f2\\fs16 s\\f1\\dn5\\fs12 f\\dn0\\b0 }7", T(9, 1) = "{\\f2\\fs16 t}8", T(10, 1) = "{\\f1\\fs16 Rif.}6";
    T(1, 2) = "{\\f1\\fs16 [cm]}6";
    T(2, 2) = T(4, 2) = "{\\f1\\fs16 " + u + kPunto + "m] }" + std::to_string(SI ? 3 : 4);
    T(3, 2) = "{\\f1\\fs16 " + u + "] }" + std::to_string(SI ? 5 : 6);
    T(5, 2) = T(6, 2) = "{\\f1\\fs16 [cm\\'b2]}5";
    T(7, 2) = T(8, 2) = T(9, 2) = "{\\f1\\fs16 " + u + "/cm\\'b2]}2";
    T(10, 2) = "{\\f1\\fs16 [n.]}6";
    int r = 2;
    for (int i : g.Righe) {
        ++r;
        const std::size_t ii = static_cast<std::size_t>(i), k = static_cast<std::size_t>(sz.Numero[ii] - 1);
        const auto& ta = sz.RisultatiTA[k];
        const std::string x = N(sz.Ascissa[ii], " 0;-0"), M = N(sz.Momento[k], " 0;-0"), V = N(sz.Taglio[k], " 0;-0"),
                          Mt = N(sz.Torsione[k], " 0;-0"), A = N(sz.AfInf[k], "0.0"), A1 = N(sz.AfSup[k], "0.0"),
                          R = out.RifSezioni[ii];
        T(1, r) = "{\\f1\\fs16\\b " + x + "}" + std::to_string(8 - mod(L(x) + 3, 4));
        T(2, r) = cella(M, 8 - mod(L(M) + 4, 5));
        T(3, r) = cella(V, 8 - mod(L(V) + 4, 5));
        T(4, r) = cella(Mt, 8 - mod(L(Mt) + 4, 5));
        T(5, r) = cella(A, 7 - mod(L(A), 3));
        T(6, r) = cella(A1, 7 - mod(L(A1), 3));
        // A stress above its limit: bold red in its own cell, and counted there.
        const auto tensione = [&](int col, double v, const char* f, double lim) {
            const std::string s = N(v, f);
            const bool fallisce = v > lim;
            T(col, r) = std::string(fallisce ? "{\\f1\\fs18\\b\\cf6 " : "{\\f1\\fs18 ") + s + "}" +
                        std::to_string(8 - mod(L(s) + 4, 5));
            if (fallisce) out.Fallite.push_back({r, col, v, lim});
        };
        tensione(7, ta[kTASigmaC], "0.0", l.SigmaCAmm);
        tensione(8, ta[kTASigmaF], "0", l.SigmaFeAmm);
        tensione(9, ta[kTATau], "0.0", l.TauLim);
        T(10, r) = cella(R, 8 - mod(L(R) + 2, 3));
    }
    out.Celle = T;
    return out;
}

}  // namespace dunor
