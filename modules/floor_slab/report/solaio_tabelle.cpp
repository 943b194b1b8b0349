// The numbered tables of the floor slab's report: geometry and loads, supports, internal forces
// of the load conditions, bars of spans and supports, bar lists and their totals.
#include <algorithm>
#include <cmath>
#include <map>

#include "common/bar_areas/stringhe_ferri.h"
#include "modules/floor_slab/report/solaio_relazione.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }
double at(const std::vector<double>& v, int i) { return i >= 0 && u(i) < v.size() ? v[u(i)] : 0.0; }
std::string at_s(const std::vector<std::string>& v, int i) { return i >= 0 && u(i) < v.size() ? v[u(i)] : ""; }

int caratteri(std::string_view s) {
    int n = 0;
    for (unsigned char ch : s)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}

// Leading blanks P − ((L + k) mod m) of a value of L characters.
int spazi(int P, int m, int k, int L) { return P - ((L + k) % m); }

// A cell: RTF inside a 8.5-point Verdana group, after n blanks.
std::string cella_rtf(const std::string& interno, int n) {
    return "{\\f1\\fs17 " + interno + "}" + std::to_string(std::max(n, 0));
}
std::string cella(std::string_view testo, int n) { return cella_rtf(rtf_escape(testo), n); }
// A data cell of the report's tables: pad P − ((L + 6) mod 7).
std::string dato(const std::string& v, int P) { return cella(v, spazi(P, 7, 6, caratteri(v))); }

const std::string kVuota = "\r";
const std::string kDitto = "{\\f1\\fs17\\dn2\\fs12 \"}19";
const std::string kDiam = "\xC3\xB8";
const std::string kDiamMaiuscolo = "\xC3\x98";

std::string F(double v, const char* p) { return rt::format_number(v, p); }

// The number after the first "=" of a bar's label; nullopt-like -1 when it has none.
double LunghezzaEtichetta(const std::string& e, bool& trovata) {
    const auto uguale = e.find('=');
    trovata = uguale != std::string::npos;
    return trovata ? rt::val(e.substr(uguale + 1)) : 0;
}

}  // namespace

SollecitazioniCampata SollecitazioniCampataSolaio(const RisultatiSolaio& r, int k, int i, int sezioni) {
    SollecitazioniCampata s;
    const int n = r.n;
    const auto& nodi = r.MomentoAppoggioCondizione.at(u(k));
    // The end supports carry the cantilevers' moments (0 without a cantilever).
    s.M0 = i == 1 ? -at(r.MomentoSbalzoSin, k) : nodi.at(u(i - 1));
    s.M1 = i == n ? -at(r.MomentoSbalzoDes, k) : nodi.at(u(i));
    s.L = r.Solaio.InMetri ? r.Solaio.LuceCampata.at(u(i)) : r.Solaio.LuceCampata.at(u(i)) / 100;
    s.q = r.CaricoCondizione.at(u(k)).at(u(i));
    const double l = s.L;
    if (!(l > 0)) throw rt::Error(rt::kDivisionByZero, "span " + std::to_string(i) + " of length 0");
    s.V0 = (s.M1 - s.M0) / l + s.q * l / 2;
    s.V1 = (s.M1 - s.M0) / l - s.q * l / 2;
    // The largest moment at the point of zero shear when it lies on the span; otherwise (no
    // load, or a vertex outside the span) the larger end moment.
    s.MomentoMax = std::max(s.M0, s.M1);
    if (s.q != 0) {
        const double x0 = s.V0 / s.q;
        if (x0 >= 0 && x0 <= l) s.MomentoMax = s.M0 + s.V0 * x0 - s.q * x0 * x0 / 2;
    }
    for (int j = 0; j <= sezioni - 1 && sezioni > 1; ++j) {
        const double t = j * l / (sezioni - 1);
        s.X.push_back(t);
        s.M.push_back(s.M0 + s.V0 * t - s.q * t * t / 2);
        s.V.push_back(s.V0 - t * (s.V0 - s.V1) / l);
    }
    return s;
}

int DiametroRipartitori(const std::string& a) {
    const auto fi = a.find(kDiam);
    if (fi == std::string::npos) return 0;
    return static_cast<int>(rt::val(a.substr(fi + kDiam.size())));
}

ComputoSolaio ComputoMaterialiSolaio(const RisultatiSolaio& r, const TotaliDisegnoSolaio& t, double Lateriz) {
    const SolaioCalcolo& s = r.Solaio;
    const double k = s.InMetri ? 100 : 1;  // lengths of the working copy to cm
    const int n = r.n;
    const double H = k * s.AltezzaSolaio, Hs = k * s.AltezzaSbalzoSin, Hd = k * s.AltezzaSbalzoDes;
    const double sp = k * s.SpessoreSoletta, p = k * s.InterasseTravetti, w = k * s.LarghezzaNervatura;
    const double Ls = s.LuceSbalzoSin, Ld = s.LuceSbalzoDes;
    const double b1 = at(s.BaseAppoggio, 1), bn = at(s.BaseAppoggio, n + 1);
    double Ltot = 0;
    for (int i = 1; i <= n; ++i) Ltot += k * at(s.LuceCampata, i);
    ComputoSolaio c{0, t.NumLateriziCampate, t.NumLateriziSbalzoSin, t.NumLateriziSbalzoDes};
    // Blocks of equal height are counted together (the net depths differ by the same cover).
    if (H == Hs && c.LateriziSbalzoSin > 0) c.LateriziCampate += c.LateriziSbalzoSin, c.LateriziSbalzoSin = 0;
    if (H == Hd && c.LateriziSbalzoDes > 0) c.LateriziCampate += c.LateriziSbalzoDes, c.LateriziSbalzoDes = 0;
    if (Hd == Hs && c.LateriziSbalzoSin > 0 && c.LateriziSbalzoDes > 0)
        c.LateriziSbalzoSin += c.LateriziSbalzoDes, c.LateriziSbalzoDes = 0;
    double V = H / 100 * (Ltot + b1 / 2 + bn / 2) / 100;
    if (Ls > 0) V += Hs / 100 * (Ls - b1 / 2) / 100;
    if (Ld > 0) V += Hd / 100 * (Ld - bn / 2) / 100;
    const auto blocchi = [&](double conta, double h) { return conta * (h - sp) / 100 * (p - w) / 100 * Lateriz / 100; };
    V -= blocchi(c.LateriziCampate, H) + blocchi(c.LateriziSbalzoSin, Hs) + blocchi(c.LateriziSbalzoDes, Hd);
    c.Volume = V;
    return c;
}

TabelleSolaio::TabelleSolaio(platform::RichTextBox& box, const ContestoRelazioneSolaio& c)
    : Font(c.Font), box_(box), c_(c) {}

void TabelleSolaio::Sotto(const std::string& tag, const std::function<void(int&)>& corpo) {
    rt::run_trapped(tag, [&](int& cl) { corpo(cl); });
}

void TabelleSolaio::Didascalia(const std::string& testo) {
    ++NumTabella;
    didascalia_ = "Tab. " + std::to_string(NumTabella) + testo;
    ScriviDidascaliaTabella(box_, didascalia_);
}

void TabelleSolaio::Scrivi(const TableCells& T, int R, int C, const std::string& larghezze, bool sinistra_prima) {
    if (sinistra_prima) box_.SetSelAlignment(platform::Alignment::Left);
    Scritte.push_back({didascalia_, T, C, R});
    ScriviTabellaRTF(Font, box_, R, C, T, "L", "L", larghezze);
    if (!sinistra_prima) box_.SetSelAlignment(platform::Alignment::Left);
}

void TabelleSolaio::TabellaCarichi(bool ta) {
    Sotto(ta ? "01-CFR.T " : "01-CFR.S ", [&](int& cl) {
        const RisultatiSolaio& r = *c_.Risultati;
        const SolaioCalcolo& s = r.Solaio;
        const int n = r.n;
        cl = 13;
        NumTabella = 0;
        Didascalia(ta ? " - Geometria, valori caratteristici dei carichi"
                      : " - Geometria, valori caratteristici e di calcolo dei carichi");
        const bool sx = r.LuceSbalzoSin > 0, dx = r.LuceSbalzoDes > 0;
        const int R = 3 + n + (sx ? 1 : 0) + (dx ? 1 : 0);
        const int C = ta ? 7 : 10;
        TableCells T(C, R);
        const std::string uf = rt::trim(c_.UMForza);
        const bool si = c_.SistemaUniMis == "SI";
        const std::string carichi = cella(uf + "/m\xC2\xB2]", ta ? (si ? 6 : 7) : (si ? 2 : 3));
        const double k = s.InMetri ? 100 : 1;
        if (ta) {
            T(1, 1) = cella("Campata", 2);
            T(2, 1) = cella("Luce", 6);
            T(3, 1) = cella_rtf("H\\dn5\\fs12 s\\dn0\\b0 ", 8);
            T(4, 1) = cella("Inerzia", 7);
            T(5, 1) = cella_rtf("G\\dn5\\fs12 1,perm\\dn0\\b0", 7);
            T(6, 1) = cella_rtf("G\\dn5\\fs12 2,perm\\dn0\\b0", 7);
            T(7, 1) = cella_rtf("Q\\dn5\\fs12 k1,var\\dn0\\b0", 8);
            T(2, 2) = cella("[cm]", 6);
            T(3, 2) = cella("[cm]", 6);
            T(4, 2) = cella_rtf("[cm\\up5\\fs12 4\\fs17\\dn0]", 9);
        } else {
            T(1, 1) = cella("Campata", 1);
            T(2, 1) = cella("Luce", 4);
            T(3, 1) = cella_rtf("H\\dn5\\fs12 s\\dn0\\b0", 6);
            T(4, 1) = cella("Inerzia", 2);
            T(5, 1) = cella_rtf("G\\dn5\\fs12 1,perm\\dn0\\b0", 3);
            T(6, 1) = cella_rtf("G\\dn5\\fs12 2,perm\\dn0\\b0", 3);
            T(7, 1) = cella_rtf("Q\\dn5\\fs12 k1,var\\dn0\\b0", 4);
            T(8, 1) = "{\\f2\\fs20 g\\f1\\dn5\\fs12 G1\\fs17\\dn0 \\'b7 G\\f1\\dn5\\fs12 1}3";
            T(9, 1) = "{\\f2\\fs20 g\\f1\\dn5\\fs12 G2\\fs17\\dn0 \\'b7 G\\f1\\dn5\\fs12 2}3";
            T(10, 1) = "{\\f2\\fs20 g\\f1\\dn5\\fs12 Q1\\fs17\\dn0 \\'b7 Q\\f1\\dn5\\fs12 k1}2";
            T(2, 2) = cella("[cm]", 4);
            T(3, 2) = cella("[cm]", 4);
            T(4, 2) = cella_rtf("[cm\\up5\\fs12 4\\fs17\\dn0 ]", 4);
        }
        T(1, 2) = kVuota;
        for (int col = 5; col <= C; ++col) T(col, 2) = carichi;
        T(C, 3) = kVuota;
        const int Pg = ta ? 9 : 7, Pi = ta ? 13 : 8, Pc = ta ? 13 : 8;
        int riga = 4;
        cl = 14;
        for (int i = 0; i <= n + 1; ++i) {
            if ((i == 0 && !sx) || (i == n + 1 && !dx)) continue;
            T(1, riga) = i == 0 ? cella("sbalzo sx", 3) : i == n + 1 ? cella("sbalzo dx", 3) : cella(std::to_string(i), 9);
            const double luce = i == 0 ? r.LuceSbalzoSin : i == n + 1 ? r.LuceSbalzoDes : k * at(s.LuceCampata, i);
            // The span, the depth and the characteristic loads as typed; the design loads computed.
            T(2, riga) = dato(rt::number_text(luce), Pg);
            T(3, riga) = dato(rt::number_text(k * s.AltezzaSolaio), Pg);
            // The joist's own second moment (the analysis keeps it per metre of width).
            const double I = at(r.InerziaSezione, i) * (s.InMetri ? s.InterasseTravetti : s.InterasseTravetti / 100);
            T(4, riga) = dato(F(I * 1e8, "0"), Pi);
            T(5, riga) = dato(rt::number_text(at(r.CaricoG1Car, i)), Pc);
            T(6, riga) = dato(rt::number_text(at(r.CaricoG2Car, i)), Pc);
            T(7, riga) = dato(rt::number_text(at(r.CaricoQCar, i)), Pc);
            if (!ta) {
                T(8, riga) = dato(F(at(r.CaricoG1Calc, i), "0.0"), Pc);
                T(9, riga) = dato(F(at(r.CaricoG2Calc, i), "0.0"), Pc);
                T(10, riga) = dato(F(at(r.CaricoQCalc, i), "0"), Pc);
            }
            ++riga;
        }
        Scrivi(T, R, C, ta ? "1160;1180;1180;1600;1600;1600;1600" : "1100;910;910;1000;1000;1000;1000;1000;1000;1000");
    });
}

void TabelleSolaio::TabellaAppoggi(bool ta) {
    Sotto(ta ? "01-CFR.T " : "01-CFR.S ", [&](int& cl) {
        const RisultatiSolaio& r = *c_.Risultati;
        const SolaioCalcolo& s = r.Solaio;
        const int n = r.n;
        cl = 14;
        Didascalia(" - Dimensioni degli appoggi");
        const int R = n + 4;
        TableCells T(3, R);
        T(1, 1) = cella(ta ? "Appoggio" : "Appoggio", 20);
        T(2, 1) = ta ? cella("Larghezza ", 20) : cella("Larghezza", 19);
        T(3, 1) = ta ? cella("Altezza ", 22) : cella("Altezza", 21);
        T(1, 2) = kVuota;
        T(2, 2) = cella("[cm]", ta ? 25 : 24);
        T(3, 2) = cella("[cm]", ta ? 25 : 24);
        T(3, 3) = kVuota;
        const int P = ta ? 28 : 27;
        for (int j = 1; j <= n + 1; ++j) {
            const std::string nome = at_s(s.NomeAppoggio, j);
            T(1, 3 + j) = cella_rtf(rtf_escape(nome.substr(0, std::min<std::size_t>(3, nome.size()))) + "\\b0", P);
            T(2, 3 + j) = dato(F(at(s.BaseAppoggio, j), "0"), P);
            T(3, 3 + j) = dato(F(at(s.AltezzaAppoggio, j), "0"), P);
        }
        Scrivi(T, R, 3, "3310;3305;3305");
    });
}

void TabelleSolaio::CreaRTF_UnicaCondizione() {
    Sotto("01-RUC ", [&](int&) { Sollecitazioni(false); });
}
void TabelleSolaio::CreaRTF_DiverseCondizioni() {
    Sotto("01-RDC ", [&](int&) { Sollecitazioni(true); });
}

void TabelleSolaio::Sollecitazioni(bool tutte) {
    const RisultatiSolaio& r = *c_.Risultati;
    const int n = r.n;
    const int ns = c_.NumSezCampata;
    // A negative count leaves the table fewer rows than its heading: stopped naming the option.
    if (ns < 0)
        rt::raise(rt::kSubscript, "sections per span " + std::to_string(ns),
                  "il numero di divisioni per campata vale " + std::to_string(ns) +
                      ": le tabelle delle sollecitazioni non possono essere scritte. Correggere l'opzione "
                      "\"Numero di divisioni da elaborare per ciascuna campata.\" nelle opzioni del modulo con un valore di "
                      "almeno 1.");
    const int R = n * ns + 3;
    const std::string uf = rt::trim(c_.UMForza);
    const int si = c_.SistemaUniMis == "SI" ? 1 : 0;
    box_.SetSelText("\r\n\r\n\r\n");
    NumTabella = 2;
    for (int k = 1; k <= (tutte ? n + 1 : 1); ++k) {
        // The analysis works on a strip one metre wide: these values are per metre of slab, not
        // per joist as chapter 3's.
        Didascalia(" - Condizione di carico n." + F(k, "0") + " (per metro di solaio)");
        TableCells T(4, R);
        T(1, 1) = cella("Tratto", tutte ? 14 : 13);
        T(2, 1) = cella("Sezione", 14);
        T(3, 1) = cella("Momento", 13);
        T(4, 1) = cella("Taglio", tutte ? 15 : 14);
        T(1, 2) = kVuota;
        T(2, 2) = cella("[m]", 17);
        T(3, 2) = cella(uf + "\xC2\xB7m]", 15 - si);
        T(4, 2) = cella(uf + "]", (tutte ? 17 : 16) - si);
        T(4, 3) = kVuota;
        const auto num = [](double v, const char* p) {
            const std::string t = F(v, p);
            return cella(t, spazi(20, 8, 7, caratteri(t)));
        };
        int riga = 4;
        for (int i = 1; i <= n; ++i) {
            const SollecitazioniCampata sc = SollecitazioniCampataSolaio(r, k, i, ns);
            for (std::size_t j = 0; j < sc.X.size(); ++j, ++riga) {
                const std::string etichetta = "Campata " + std::to_string(i);
                T(1, riga) = j > 0 ? kDitto : tutte ? cella_rtf("\\clvmgf " + rtf_escape(etichetta), 11) : cella(etichetta, 11);
                T(2, riga) = num(sc.X[j], "0.00");
                T(3, riga) = num(sc.M[j], "0.0");
                T(4, riga) = num(sc.V[j], "0.0");
            }
            // Sections that cannot be spaced leave their rows empty; the table keeps its size.
            if (sc.X.empty()) riga += ns;
        }
        Scrivi(T, R, 4, "2420;2500;2500;2500");
        box_.SetSelText("\r\n\r\n");
    }
}

void TabelleSolaio::CreaRTF_TabArmature() {
    Sotto("01-CR.TA ", [&](int& cl) {
        const RisultatiSolaio& r = *c_.Risultati;
        const RiverificaSolaio& v = *c_.Riverifica;
        const int n = r.n;
        const bool sx = r.LuceSbalzoSin > 0, dx = r.LuceSbalzoDes > 0;
        cl = 1;
        box_.SetSelText("\r\n\r\n");
        Didascalia(" - Armatura in campata (per travetto)");
        const int R = n + 1 + (sx ? 1 : 0) + (dx ? 1 : 0);
        TableCells T(3, R);
        T(1, 1) = cella("Tratto ", 22);
        T(2, 1) = cella("Armatura inf. ", 17);
        T(3, 1) = cella("Armatura sup. ", 17);
        const auto ferri = [](const std::string& s, bool lungo_a_zero) {
            const std::string t = s.empty() ? "---" : s;
            const int L = caratteri(t);
            const int pad = L == 3 ? 26 : lungo_a_zero && L > 9 ? 0 : spazi(25, 7, 4, L);
            return cella(t, pad);
        };
        int riga = 2;
        if (sx) {
            T(1, riga) = cella("Sb. sx", 23);
            T(2, riga) = ferri(v.ArmSbalzoSin, false);
            T(3, riga++) = ferri(v.ArmSbalzoSin, false);
        }
        for (int i = 1; i <= n; ++i, ++riga) {
            T(1, riga) = cella("Campata " + std::to_string(i), 21);
            T(2, riga) = ferri(at_s(v.ArmInferiore, i), true);
            T(3, riga) = ferri(at_s(v.ArmSuperiore, i), false);
        }
        if (dx) {
            T(1, riga) = cella("Sb. dx", 23);
            T(2, riga) = ferri(v.ArmSbalzoDes, false);
            T(3, riga) = ferri(v.ArmSbalzoDes, false);
        }
        Scrivi(T, R, 3, "3310;3305;3305");
        cl = 2;
        box_.SetSelText("\r\n\r\n");
        Didascalia(" - Armatura sugli appoggi (per travetto)");
        TableCells A(2, n + 2);
        A(1, 1) = cella("Appoggio ", 32);
        A(2, 1) = cella("Cavallotti ", 34);
        for (int j = 1; j <= n + 1; ++j) {
            const std::string nome = at_s(r.Solaio.NomeAppoggio, j);
            A(1, j + 1) = cella(nome.substr(0, std::min<std::size_t>(2, nome.size())), 40);
            const std::string cv = at_s(v.Cavallotti, j).empty() ? "---" : at_s(v.Cavallotti, j);
            const int L = caratteri(cv);
            A(2, j + 1) = cella(cv, L == 3 ? 40 : spazi(40, 7, 4, L));
        }
        Scrivi(A, n + 2, 2, "4920;5000");
    });
}

void TabelleSolaio::CreaRTF_TabComputo() {
    Sotto("01-CR.TC ", [&](int& cl) {
        const RisultatiSolaio& r = *c_.Risultati;
        const StatoArmature& a = *c_.Armature;
        const TotaliDisegnoSolaio& tot = c_.Totali;
        const double gamma = c_.MaterialiProgetto.PesoSpecAcciaio;  // kg/cm³
        const auto lista = [](const std::string& v) { return cella(v, spazi(11, 7, 6, caratteri(v))); };
        const auto totale = [](const std::string& v) { return cella(v, spazi(28, 7, 6, caratteri(v))); };
        const auto intestazione = [&](TableCells& T) {
            T(1, 1) = cella("Riferimento", 15);
            T(2, 1) = cella_rtf(rtf_escape(kDiamMaiuscolo) + "\\b0  [mm]", 6);
            T(3, 1) = cella_rtf("L\\b0  [cm]", 6);
            T(4, 1) = cella_rtf("Q.\\fs14 t\\'e0", 8);
            T(5, 1) = cella_rtf("L\\fs12\\dn5 tot\\fs17\\dn0\\b0  [m]", 5);
            T(6, 1) = cella_rtf("Massa\\b0  [kg]", 3);
        };
        const auto testata_totali = [&](TableCells& T, bool spazio) {
            T(1, 1) = cella(spazio ? "Diametro " : "Diametro", 20);
            T(2, 1) = cella_rtf("L\\dn5\\fs12 tot\\fs17\\dn0\\b0  [m]", 22);
            T(3, 1) = cella_rtf("Massa\\b0  [kg]", 19);
        };
        // A: the longitudinal bars of one joist, in the table's order.
        cl = 1;
        Didascalia(" - Lista Ferri Longitudinali per travetto");
        TableCells A(6, a.NumFerri + 1);
        intestazione(A);
        struct Totale {
            double L = 0, M = 0;
        };
        std::vector<std::pair<int, Totale>> per_diametro;
        double L = 0;  // a label without a length keeps the one before it
        for (int b = 1; b <= a.NumFerri; ++b) {
            bool trovata = false;
            const double Lb = LunghezzaEtichetta(a.Ferri.TestoFerro(b).str(), trovata);
            if (trovata) L = Lb;
            const int d = a.Ferri.Diametro(b), q = a.Ferri.NumFerriGruppo(b);
            const std::string gruppo = std::to_string(q) + kDiam + std::to_string(d);
            const std::string Lt = F(L * q / 100, "0.00"), M = F(PesoFerri("1" + kDiam + std::to_string(d), L, q, gamma), "0.00");
            A(1, b + 1) = cella("Pos. " + std::to_string(a.Ferri.NumPosizione(b)), 2);
            A(2, b + 1) = lista(std::to_string(d));
            A(3, b + 1) = lista(F(L, "0"));
            A(4, b + 1) = lista(std::to_string(q));
            A(5, b + 1) = lista(Lt);
            A(6, b + 1) = lista(M);
            if (d == 0) continue;  // listed, not totalled
            auto it = std::find_if(per_diametro.begin(), per_diametro.end(), [&](const auto& e) { return e.first == d; });
            if (it == per_diametro.end()) {
                if (per_diametro.size() >= 30) continue;
                per_diametro.push_back({d, {}});
                it = per_diametro.end() - 1;
            }
            // The totals add the printed values.
            it->second.L += rt::to_number(Lt);
            it->second.M += rt::to_number(M);
        }
        Scrivi(A, a.NumFerri + 1, 6, "3020;1380;1380;1380;1380;1380", true);
        box_.SetSelText("\r\n\r\n\r\n");
        // B: their totals by diameter.
        cl = 2;
        Didascalia(" - Totali Longitudinali per travetto");
        const int G = static_cast<int>(per_diametro.size());
        TableCells B(3, G + 1);
        testata_totali(B, false);
        for (int g = 0; g < G; ++g) {
            B(1, g + 2) = totale(kDiamMaiuscolo + std::to_string(per_diametro[u(g)].first));
            B(2, g + 2) = totale(F(per_diametro[u(g)].second.L, "0.00"));
            B(3, g + 2) = totale(F(per_diametro[u(g)].second.M, "0.00"));
        }
        Scrivi(B, G + 1, 3, "3310;3305;3305", true);
        box_.SetSelText("\r\n\r\n\r\n");
        // C: distribution bars, cantilever edge bars, rib bars and stirrups of a metre of slab.
        cl = 3;
        const int fr = DiametroRipartitori(r.Progetto.ArmRipartizione);
        const bool sx = r.LuceSbalzoSin > 0, dx = r.LuceSbalzoDes > 0;
        const int R = 3 + (sx ? 1 : 0) + (dx ? 1 : 0) + (tot.NumNervRip10 > 0 ? 1 : 0) + (tot.NumNervRip15 > 0 ? 1 : 0);
        Didascalia(" - Lista Ripartitori e Staffe");
        TableCells C(6, R);
        intestazione(C);
        std::map<int, Totale> minuti;  // by diameter: 8, 10 and the distribution bars'
        int riga = 2;
        const auto voce = [&](const std::string& nome, int d, double Lv, int q) {
            const std::string Lt = F(Lv * q / 100, "0.00");
            const std::string M = F(PesoFerri("1" + kDiam + std::to_string(d), Lv, q, gamma), "0.00");
            C(1, riga) = nome;
            C(2, riga) = lista(std::to_string(d));
            C(3, riga) = lista(F(Lv, "0"));
            C(4, riga) = lista(std::to_string(q));
            C(5, riga) = lista(Lt);
            C(6, riga) = lista(M);
            ++riga;
            minuti[d].L += rt::to_number(Lt);
            minuti[d].M += rt::to_number(M);
        };
        // The distribution bars of the topping weighed as the bar they are.
        if (fr > 0) voce("ripartitori solaio", fr, 100, tot.NumRipartitoriSezB);
        if (sx) voce("cordolo sbalzo sin.", 10, 100, 2);
        if (dx) voce("cordolo sbalzo des.", 10, 100, 2);
        if (tot.NumNervRip10 > 0 || tot.NumNervRip15 > 0)
            voce("travetto ripartizione", 10, 100, 4 * (tot.NumNervRip10 + tot.NumNervRip15));
        const double c = c_.MaterialiProgetto.Copriferro;
        const double hn = (r.Solaio.InMetri ? 100 : 1) * r.Solaio.AltezzaSolaio - 2 * c;
        if (tot.NumNervRip10 > 0) voce("staffe trav. ripart.", 8, std::round(2 * (hn + 10 - 2 * c) + 10), 5 * tot.NumNervRip10);
        if (tot.NumNervRip15 > 0) voce("staffe trav. ripart.", 8, std::round(2 * (hn + 15 - 2 * c) + 10), 5 * tot.NumNervRip15);
        Scrivi(C, R, 6, "3020;1380;1380;1380;1380;1380", true);
        box_.SetSelText("\r\n\r\n\r\n");
        // D: their totals: 8, 10, and the distribution bars' diameter when it is neither.
        cl = 4;
        Didascalia(" - Totali Ripartitori e Staffe");
        std::vector<int> diametri{8, 10};
        if (fr > 0 && fr != 8 && fr != 10) diametri.insert(diametri.begin(), fr);
        TableCells D(3, static_cast<int>(diametri.size()) + 1);
        testata_totali(D, true);
        int rd = 2;
        for (int d : diametri) {
            D(1, rd) = totale(kDiamMaiuscolo + std::to_string(d));
            D(2, rd) = totale(F(minuti[d].L, "0.00"));
            D(3, rd++) = totale(F(minuti[d].M, "0.00"));
        }
        Scrivi(D, rd - 1, 3, "3310;3305;3305", true);
        box_.SetSelText("\r\n\r\n\r\n");
    });
}

}  // namespace dunor
