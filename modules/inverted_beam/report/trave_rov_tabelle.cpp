// The numbered tables of the inverted beam's report: sections and self weight, column loads,
// internal forces and soil response, reinforcement summary, bill of bars and stirrups.
#include "modules/inverted_beam/report/trave_rov_tabelle.h"

#include <algorithm>
#include <cmath>

#include "common/bars/computo_ferri.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }
template <class T>
T at(const std::vector<T>& v, int i) {
    return i >= 0 && u(i) < v.size() ? v[u(i)] : T{};
}
double at2(const MatriceRov& m, int i, int s) { return i >= 0 && u(i) < m.size() ? at(m[u(i)], s) : 0.0; }

int caratteri(std::string_view s) {
    int n = 0;
    for (unsigned char ch : s)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}
std::string F(double v, const char* p) { return rt::format_number(v, p); }

// A cell of the tables: the text in a group of font 1 (8.5 points unless stated) after k blanks.
std::string cella(std::string_view testo, int k, const char* apertura = "{\\f1\\fs17 ") {
    return apertura + rtf_escape(testo) + "}" + std::to_string(std::max(k, 0));
}
// A value right-aligned by its length: k = B − ((L − 1) mod M).
std::string valore(const std::string& t, int B, int M = 7) { return cella(t, B - ((caratteri(t) - 1) % M)); }
std::string senza_spazi(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}
const std::string kVuota = "\r";
const std::string kDiam = "\xC3\xB8";            // ø
const std::string kDiamMaiuscolo = "\xC3\x98";   // Ø

}  // namespace

std::string UnitaTonRov(const ContestoRelazioneRov& c) {
    if (!c.UMForzaTon.empty()) return c.UMForzaTon;
    return c.SistemaUniMis == "SI" ? "[kN" : "[t";
}

double VolumeCalcestruzzoRov(const RisultatiTraveRov& r) {
    const TraveRovCalcolo& t = r.Trave;
    const double k = t.InMetri ? 1 : 0.01;
    double V = 0;
    for (int i = 0; i <= r.n + 1; ++i) V += at(r.AreaSezione, i) * k * at(t.LuceCampata, i);
    return V;
}

double VolumeMagroneRov(const RisultatiTraveRov& r) {
    const TraveRovCalcolo& t = r.Trave;
    const double s = t.InMetri ? t.SporgenzaSottofond : t.SporgenzaSottofond / 100;
    return (r.LunghezzaComplessiva / 100 + 2 * s) * s * r.LarghezzaFondazione;
}

TabelleTraveRov::TabelleTraveRov(platform::RichTextBox& box, const ContestoRelazioneRov& c)
    : FattoreUniMis(c.SistemaUniMis == "SI" ? 10 : 1), Font(c.Font), box_(box), c_(c) {}

void TabelleTraveRov::Didascalia(const std::string& testo) {
    ++NumTabella;
    didascalia_ = "Tab. " + std::to_string(NumTabella) + testo;
    ScriviDidascaliaTabella(box_, didascalia_);
}

void TabelleTraveRov::Scrivi(const TableCells& T, int R, int C, const std::string& larghezze) {
    Scritte.push_back({didascalia_, T, C, R});
    ScriviTabellaRTF(Font, box_, R, C, T, "L", "L", larghezze);
    box_.SetSelAlignment(platform::Alignment::Left);
}

namespace {

// The members in the report's order: the left cantilever, the spans, the right cantilever, each
// cantilever only when it has a length.
std::vector<int> membri(const RisultatiTraveRov& r) {
    std::vector<int> m;
    const int n = r.n;
    if (at(r.Trave.LuceCampata, 0) > 0) m.push_back(0);
    for (int i = 1; i <= n; ++i) m.push_back(i);
    if (at(r.Trave.LuceCampata, n + 1) > 0) m.push_back(n + 1);
    return m;
}

}  // namespace

void TabelleTraveRov::TabellaGeometria_TA() { Geometria(false); }
void TabelleTraveRov::TabellaGeometria_SL() { Geometria(true); }

void TabelleTraveRov::Geometria(bool sl) {
    const RisultatiTraveRov& r = *c_.Risultati;
    const TraveRovCalcolo& t = r.Trave;
    const double cm = t.InMetri ? 100 : 1;
    const int n = r.n;
    box_.SetSelText("\r\n\r\n");
    Didascalia(" - Geometria e Peso Proprio");
    const std::vector<int> mm = membri(r);
    const int C = sl ? 10 : 9;
    const int R = 3 + static_cast<int>(mm.size());
    TableCells T(C, R);
    const int d = sl ? 1 : 0;  // the limit-state table sits one blank further left
    T(1, 1) = sl ? "{\\f1\\fs17 Campata}1" : "{\\f1\\fs17 Campata}3";
    T(2, 1) = sl ? "{\\f1\\fs17 Luce }4" : "{\\f1\\fs17 Luce }5";
    T(3, 1) = sl ? "{\\f1\\fs17 B\\dn5\\fs12 min\\dn0\\b0 }4" : "{\\f1\\fs17 B\\dn5\\fs12 min\\dn0\\b0 }5";
    T(4, 1) = sl ? "{\\f1\\fs17 B\\dn5\\fs12 mag\\dn0\\b0 }4" : "{\\f1\\fs17 B\\dn5\\fs12 mag\\dn0\\b0 }5";
    T(5, 1) = sl ? "{\\f1\\fs17 H\\dn5\\fs12 ala\\dn0\\b0 }4" : "{\\f1\\fs17 H\\dn5\\fs12 ala\\dn0\\b0 }6";
    T(6, 1) = sl ? "{\\f1\\fs17 H\\dn5\\fs12 tot\\dn0\\b0 }4" : "{\\f1\\fs17 H\\dn5\\fs12 tot\\dn0\\b0 }6";
    T(7, 1) = sl ? "{\\f1\\fs17 Inerzia }3" : "{\\f1\\fs17 Inerzia }5";
    T(8, 1) = sl ? "{\\f1\\fs17 Tipo\\up5\\fs12 *}4" : "{\\f1\\fs17 Tipo\\up5\\fs12 *}5";
    T(9, 1) = sl ? "{\\f1\\fs17 P.P. (G\\dn5\\fs12 1,k\\dn0\\fs17 )}2" : "{\\f1\\fs16 Peso P. \\dn5\\fs12}5";
    if (sl) T(10, 1) = "{\\f1\\fs17 P.P. (G\\dn5\\fs12 1,d\\dn0\\fs17 )}2";
    T(1, 2) = sl ? "{\\f1\\fs17 [n.]}7" : "{\\f1\\fs17 [n.]}8";
    for (int k = 2; k <= 6; ++k) T(k, 2) = sl ? "{\\f1\\fs17 [cm]}4" : "{\\f1\\fs17 [cm]}5";
    T(7, 2) = sl ? "{\\f1\\fs17 [m\\up5\\fs12 4\\fs17\\dn0 ]}6" : "{\\f1\\fs17 [m\\up5\\fs12 4\\fs17\\dn0 ]}7";
    T(8, 2) = kVuota;
    const std::string peso = "{\\f1\\fs17 " + rtf_escape(c_.UMForza) + "/m]}" + (sl ? "4" : "5");
    T(9, 2) = peso;
    if (sl) T(10, 2) = peso;
    T(C, 3) = kVuota;
    int riga = 4;
    for (int i : mm) {
        const bool sx = i == 0, dx = i == n + 1 && r.LuceSbalzoDes > 0;
        if (sx || dx) T(1, riga) = cella(sx ? "sb.sx" : "sb.dx", 7 - d);
        else T(1, riga) = cella(std::to_string(i), 10 - d);
        const double B = 8 - d;
        T(2, riga) = valore(rt::number_text(cm * at(t.LuceCampata, i)), B);
        T(3, riga) = valore(rt::number_text(cm * at(t.BaseAnima, i)), B);
        T(4, riga) = valore(rt::number_text(cm * at(t.BaseMaggiore, i)), B);
        T(5, riga) = valore(rt::number_text(cm * at(t.AltezzaAla, i)), B);
        T(6, riga) = valore(rt::number_text(cm * at(t.AltezzaTotale, i)), B);
        const double J = at(r.InerziaSezione, i);
        T(7, riga) = cella(F(J, "0.000000"), (4 - d) - ((caratteri(F(J, "0")) - 1) % 8));
        const int tipo = at(r.TipoSezione, i);
        if (tipo == 1 || tipo == 2) T(8, riga) = cella(tipo == 1 ? "\"R\"" : "\"T\"", 7 - d);
        const double pp = at(t.PesoProprio, i);
        T(9, riga) = valore(F(pp, "0"), 10 - d);
        if (sl) T(10, riga) = valore(F(t.CoeffG1 * pp, "0"), 9);
        ++riga;
    }
    Scrivi(T, R, C,
           sl ? "1100;920;920;920;920;920;1100;920;1100;1100" : "1300;1020;1020;1020;1020;1020;1250;1020;1250");
    box_.SetSelAlignment(platform::Alignment::Left);
    box_.document().set_sel_tab_count(1);
    box_.document().set_sel_tab(0, static_cast<int>(std::lround(10 * 567.0 / 40)));
    box_.SetSelText("\t");
    ScriviApice(Font, box_, "(*) R = sezione rettangolare; T = sezione a T rovescia", "", 7.0);
    box_.SetSelText("\r\n\r\n");
}

void TabelleTraveRov::TabellaScaricoPilastri(int tipo) {
    const RisultatiTraveRov& r = *c_.Risultati;
    const TraveRovCalcolo& t = r.Trave;
    const int n = r.n;
    const bool sl = r.Parametri.MetodoCalcolo == 1;
    const std::string s = tipo == 2 ? "d" : "k";
    box_.SetSelText("\r\n");
    Didascalia(sl ? std::string(" - Azioni al piede dei pilastri - Valori ") +
                        (tipo == 2 ? "di calcolo" : "caratteristici")
                  : " - Azioni al piede dei pilastri");
    const int R = n + 4;
    TableCells T(5, R);
    T(1, 1) = "{\\f1\\fs17 Pilastro}14";
    if (sl) {
        T(2, 1) = "{\\f1\\fs17 F\\dn5\\fs12 perm,G1," + s + "\\dn0\\b0 }9";
        T(3, 1) = "{\\f1\\fs17 F\\dn5\\fs12 perm,G2," + s + "\\dn0\\b0 }9";
        T(4, 1) = "{\\f1\\fs17 F\\dn5\\fs12 var," + s + "\\dn0\\b0 }11";
        T(5, 1) = "{\\f1\\fs17 M\\dn5\\fs12 " + s + "\\dn0\\b0 }13";
    } else {
        T(2, 1) = "{\\f1\\fs17 F\\dn5\\fs12 perm,G1 \\dn0\\b0 }9";
        T(3, 1) = "{\\f1\\fs17 F\\dn5\\fs12 perm,G2 \\dn0\\b0 }9";
        T(4, 1) = "{\\f1\\fs17 F\\dn5\\fs12 var \\dn0\\b0 }13";
        T(5, 1) = "{\\f1\\fs17 M \\dn5\\fs12}14";
    }
    const std::string ton = rtf_escape(UnitaTonRov(c_));
    T(1, 2) = "{\\f1\\fs17 [n.]}18";
    for (int k = 2; k <= 4; ++k) T(k, 2) = "{\\f1\\fs17 " + ton + "]}14";
    T(5, 2) = "{\\f1\\fs17 " + ton + "\\'b7m]}12";
    T(5, 3) = kVuota;
    const double f = FattoreUniMis / 1000;
    for (int j = 1; j <= n + 1; ++j) {
        double g1 = 1, g2 = 1, q = 1;
        if (tipo == 2) {
            g1 = t.CoeffG1;
            g2 = t.CoeffG2;
            // A load of category 1 is permanent: its variable part and its moment take G1's factor.
            q = at(t.CodiceCarico, j) == 1 ? t.CoeffG1 : t.CoeffQ;
        }
        T(1, j + 3) = cella(at(t.NomeAppoggio, j), 19);
        T(2, j + 3) = valore(F(at(t.CaricoG1Pilastro, j) * f * g1, " 0.0;-0.0"), 16);
        T(3, j + 3) = valore(F(at(t.CaricoG2Pilastro, j) * f * g2, " 0.0;-0.0"), 16);
        T(4, j + 3) = valore(F(at(t.CaricoQPilastro, j) * f * q, " 0.0;-0.0"), 16);
        T(5, j + 3) = valore(F(at(t.MomentoPilastro, j) * f * q, " 0.0;-0.0"), 16);
    }
    Scrivi(T, R, 5, "2480;1860;1860;1860;1860");
    box_.SetSelText("\r\n");
}

void TabelleTraveRov::TabellaSollecitazioni() {
    const RisultatiTraveRov& r = *c_.Risultati;
    const TraveRovCalcolo& t = r.Trave;
    const int n = r.n;
    const int ns = std::max(r.Parametri.Opzioni.NumSezCampata, 1);
    box_.SetSelText("\r\n\r\n");
    Didascalia(" - Sollecitazioni e deformazioni");
    const std::vector<int> mm = membri(r);
    int R = 2;
    for (int i : mm) R += 1 + (i == 0 || i == n + 1 ? 3 : ns + 1);
    TableCells T(6, R);
    T(1, 1) = "{\\f1\\fs17\\b Sezione}5";
    T(2, 1) = "{\\f1\\fs17 Momento }4";
    T(3, 1) = "{\\f1\\fs17 Taglio}7";
    T(4, 1) = "{\\f2\\fs20 s\\f1\\dn5\\fs12 ter}10";
    T(5, 1) = "{\\f1\\fs17 Abbass.}5";
    T(6, 1) = "{\\f1\\fs17 Rotazione}11";
    const bool si = c_.SistemaUniMis == "SI";
    const std::string ton = rtf_escape(senza_spazi(UnitaTonRov(c_)));
    const std::string forza = rtf_escape(senza_spazi(c_.UMForza));
    T(1, 2) = "{\\f1\\fs17 [m]}10";
    T(2, 2) = "{\\f1\\fs17 " + ton + "\\'b7m]}" + (si ? "7" : "8");
    T(3, 2) = "{\\f1\\fs17 " + ton + "]}" + (si ? "9" : "10");
    T(4, 2) = "{\\f1\\fs17 " + forza + "/cm\\'b2]}" + (si ? "5" : "6");
    T(5, 2) = "{\\f1\\fs17 [cm]}9";
    T(6, 2) = "{\\f1\\fs17 [rad]}16";
    // A numeric column name loses its leading zeros ("##"), any other is printed as it is.
    const auto nome2 = [&](int j) {
        const std::string s = rt::left(at(t.NomeAppoggio, j), 2);
        return rt::try_number(s) ? F(rt::val(s), "##") : s;
    };
    const double f = FattoreUniMis;
    int riga = 3;
    for (int i : mm) {
        const bool sbalzo = i == 0 || (i == n + 1 && r.LuceSbalzoDes > 0);
        const std::string etichetta =
            i == 0 ? "Sbalzo sx" : sbalzo ? "Sbalzo dx" : "Campata " + nome2(i) + "-" + nome2(i + 1);
        T(6, riga++) = cella(etichetta, 3, "{\\f1\\fs20\\b ");
        const int sezioni = i == 0 || i == n + 1 ? 2 : ns;
        for (int s = 0; s <= sezioni; ++s) {
            T(1, riga) = cella(F(at2(r.AscissaSezioni, i, s), "0.00"), 10);
            T(2, riga) = valore(F(at2(r.MomentiSezioni, i, s) * f, " 0.0;-0.0"), 12);
            T(3, riga) = valore(F(at2(r.TagliSezioni, i, s) * f, " 0.0;-0.0"), 12);
            T(4, riga) = valore(F(at2(r.PressioniSezioni, i, s) / 10, " 0.00;-0.00"), 12);
            T(5, riga) = valore(F(at2(r.CedimentiSezioni, i, s) * 100, "0.00"), 12);
            T(6, riga) = cella(F(at2(r.RotazioniSezioni, i, s), " 0.0000000;-0.0000000"), 12);
            ++riga;
        }
    }
    Scrivi(T, R, 6, "1500;1500;1500;1500;1500;2420");
}

void TabelleTraveRov::ProspettoArmature() {
    const RisultatiTraveRov& r = *c_.Risultati;
    const TraveRovCalcolo& t = r.Trave;
    const StatoArmature& a = *c_.Armature;
    const int n = r.n;
    const double cm = t.InMetri ? 100 : 1;
    box_.SetSelText("\r\n");
    box_.SetSelBold(true);
    box_.SetSelText("   PROSPETTO ARMATURE (su appoggi e mezzeria)\r\n\r\n\r\n");
    Didascalia(" - Armatura in campata");
    const std::vector<int> mm = membri(r);
    const int R = 1 + static_cast<int>(mm.size());
    TableCells T(7, R);
    T(1, 1) = "{\\f1\\fs17 Tratto}5";
    T(2, 1) = "{\\f1\\fs17 Arm. infer.}4";
    T(3, 1) = "{\\f1\\fs17 Arm. super.}4";
    T(4, 1) = "{\\f1\\fs17 Arm. parete sx}1";
    T(5, 1) = "{\\f1\\fs17 Arm. parete dx}1";
    T(6, 1) = "{\\f1\\fs17 Staffe sx}3";
    T(7, 1) = "{\\f1\\fs17 Staffe dx}3";
    const auto barre = [](const std::string& s, bool lungo_a_sinistra = false) {
        const std::string tx = s.empty() ? " - " : s;
        const int L = caratteri(tx);
        if (lungo_a_sinistra && L > 9) return cella(tx, 0);
        return cella(tx, L == 3 ? 11 : 12 - ((L - 1) % 11));
    };
    // TestoStaffeX stands at the bar records' abscissas, DeltaAscisse to the right of the
    // analysis' ones, so that the lookups fall on the column faces named.
    const auto staffe = [&](double x) {
        const long xi = std::lround(x + a.SezioniVerifica.DeltaAscisse);
        const auto& tab = a.SezioniVerifica.TestoStaffeX;
        const std::string s =
            tab.ubound() >= tab.lbound() && xi >= tab.lbound() && xi <= tab.ubound() ? tab(xi) : std::string();
        const std::string tx = s.empty() ? " - " : s + "\"";
        const int L = caratteri(tx);
        return cella(tx, L == 3 ? 8 : 10 - ((L - 1) % 11));
    };
    const auto X = [&](int i) { return at(r.XInizioCampata, i); };
    const auto larg = [&](int j) { return cm * at(t.LarghezzaAppoggio, j); };
    int riga = 2;
    for (int i : mm) {
        const bool sx = i == 0, dx = i == n + 1 && r.LuceSbalzoDes > 0;
        T(1, riga) = cella(sx ? "Sbalzo sx" : dx ? "Sbalzo dx" : "Campata " + std::to_string(i), 2);
        if (sx || dx) {
            const std::string& s = sx ? r.ArmSbalzoSin : r.ArmSbalzoDes;
            T(2, riga) = barre(s);
            T(3, riga) = barre(s);
        } else {
            T(2, riga) = barre(at(r.ArmInferiore, i), true);
            T(3, riga) = barre(at(r.ArmSuperiore, i));
        }
        T(4, riga) = barre(at(r.ArmPareteSx, i));
        T(5, riga) = barre(at(r.ArmPareteDx, i));
        double xs = 0, xd = 0;
        if (sx) {
            xs = X(0) + 5;
            xd = X(1) - larg(1) / 2;
        } else if (dx) {
            xs = X(i) + larg(i) / 2;
            xd = X(i) + std::max(larg(i) / 2, cm * at(t.LuceCampata, i) / 4);
        } else {
            xs = X(i) + larg(i) / 2;
            xd = X(i + 1) - larg(i + 1) / 2;
        }
        T(6, riga) = staffe(xs);
        T(7, riga) = staffe(xd);
        ++riga;
    }
    Scrivi(T, R, 7, "1300;1575;1575;1575;1575;1160;1160");
    box_.SetSelText("\r\n\r\n");

    Didascalia(" - Armatura sugli appoggi");
    TableCells A(2, n + 2);
    A(1, 1) = "{\\f1\\fs16 Appoggio }32";
    A(2, 1) = "{\\f1\\fs16 Cavallotti }33";
    for (int j = 1; j <= n + 1; ++j) {
        A(1, j + 1) = cella(rt::left(std::to_string(at(r.NumeroAppoggio, j)), 2), 40, "{\\f1\\fs16\\b ");
        const std::string cv = at(r.Cavallotti, j).empty() ? " - " : at(r.Cavallotti, j);
        A(2, j + 1) = cella(cv, 42 - ((caratteri(cv) - 1) % 11), "{\\f1\\fs18 ");
    }
    Scrivi(A, n + 2, 2, "4920;5000");
}

void TabelleTraveRov::ComputoMateriali() {
    const StatoArmature& a = *c_.Armature;
    const double peso = c_.Risultati->MaterialiProgetto.PesoSpecAcciaio;
    const std::string Dm = rtf_escape(kDiamMaiuscolo);
    const auto lista = [&](const std::string& didascalia, const std::vector<VoceComputoFerri>& voci, const char* fi,
                           const char* ltot) {
        Didascalia(didascalia);
        box_.SetSelAlignment(platform::Alignment::Left);
        const int R = static_cast<int>(voci.size()) + 1;
        TableCells T(6, R);
        T(1, 1) = "{\\f1\\fs17 Riferimento}10";
        T(2, 1) = "{\\f1\\fs17 " + Dm + "\\b0  [mm]}" + fi;
        T(3, 1) = "{\\f1\\fs17 L\\b0  [cm]}8";
        T(4, 1) = "{\\f1\\fs17 Q.\\fs14 t\\'e0}9";
        T(5, 1) = std::string("{\\f1\\fs17 L\\f1\\dn5") + ltot + " tot\\dn0\\fs17\\b0  [m]}6";
        T(6, 1) = "{\\f1\\fs17 Massa\\b0  [kg]}4";
        for (int k = 0; k < R - 1; ++k) {
            const VoceComputoFerri& v = voci[u(k)];
            T(1, k + 2) = cella("Pos. " + std::to_string(v.Posizione), 2);
            T(2, k + 2) = valore(std::to_string(v.Diametro), 12);
            T(3, k + 2) = valore(F(v.Lunghezza, "0"), 12);
            T(4, k + 2) = valore(std::to_string(v.Numero), 12);
            T(5, k + 2) = valore(F(v.LunghezzaTotale, "0.00"), 12);
            T(6, k + 2) = valore(F(v.Massa, "0.00"), 12);
        }
        Scrivi(T, R, 6, "2420;1500;1500;1500;1500;1500");
        box_.SetSelText("\r\n\r\n\r\n");
    };
    const auto totali = [&](const std::string& didascalia, const std::vector<VoceComputoFerri>& voci,
                            const char* intestazione) {
        const std::vector<TotaleDiametro> g = TotaliPerDiametro(voci);
        Didascalia(didascalia);
        box_.SetSelAlignment(platform::Alignment::Left);
        const int R = static_cast<int>(g.size()) + 1;
        TableCells T(3, R);
        T(1, 1) = intestazione;
        T(2, 1) = "{\\f1\\fs17 L\\f1\\dn5\\fs12 tot\\dn0\\fs17\\b0  [m]}24";
        T(3, 1) = "{\\f1\\fs17 Massa\\b0  [kg]}21";
        for (int k = 0; k < R - 1; ++k) {
            const TotaleDiametro& x = g[u(k)];
            const std::string d = kDiamMaiuscolo + std::to_string(x.Diametro);
            T(1, k + 2) = cella(d, 29 - ((caratteri(d) - 1) % 7));
            T(2, k + 2) = valore(F(x.Lunghezza, "0.00"), 30);
            T(3, k + 2) = valore(F(x.Massa, "0.00"), 30);
        }
        Scrivi(T, R, 3, "3300;3310;3310");
    };
    std::vector<VoceComputoFerri> ferri, staffe;
    for (int i = 1; i <= a.NumFerri; ++i) ferri.push_back(VoceFerro(a, i, peso));
    for (int b = 1; b <= a.NumStaffe; ++b) staffe.push_back(VoceStaffe(a, b, a.Staffe.LunghezzaStaffaAla(b), peso));
    lista(" - Lista Ferri Longitudinali", ferri, "6", "\\fs12");
    totali(" - Totali Longitudinali", ferri, "{\\f1\\fs17 Diametro}21");
    box_.SetSelText("\r\n\r\n\r\n");
    lista(" - Lista Staffe", staffe, "7", "\\fs14");
    totali(" - Totali Staffe", staffe, "{\\f1\\fs17 Diametro }21");
}

}  // namespace dunor
