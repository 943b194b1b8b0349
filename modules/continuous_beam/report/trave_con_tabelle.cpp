// The numbered tables of the continuous beam's report: geometry, loads, internal forces,
// reinforcement summary and bar schedule.
#include <cmath>
#include <map>

#include "common/bars/computo_ferri.h"
#include "common/bars/stringhe_ferri.h"
#include "common/report/testo_relazione.h"
#include "modules/continuous_beam/analysis/trave_con_fasi.h"
#include "modules/continuous_beam/report/trave_con_relazione.h"
#include "runtime/format.h"
#include "runtime/trap.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

int caratteri(std::string_view s) {
    int n = 0;
    for (unsigned char ch : s)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}

std::string f0(double v) { return rt::format_number(v, "0"); }
// A value the user typed (a size, a load, a position): as typed, every decimal kept.
std::string digitato(double v) { return rt::number_text(v); }

// A text cell: the escaped text in 8.5-point Verdana after n blanks.
std::string cella(std::string_view testo, int n, const char* dim = "\\fs17") {
    return "{\\f1" + std::string(dim) + " " + rtf_escape(testo) + "}" + std::to_string(std::max(n, 0));
}
// A cell whose inside is already RTF.
std::string cella_rtf(const std::string& interno, int n, const char* dim = "\\fs17") {
    return "{\\f1" + std::string(dim) + " " + interno + "}" + std::to_string(std::max(n, 0));
}
std::string pedice(std::string_view s) { return "{\\dn5\\fs12 " + rtf_escape(s) + "}"; }
std::string apice(std::string_view s) { return "{\\up5\\fs12 " + rtf_escape(s) + "}"; }
std::string non_grassetto(std::string_view s) { return "{\\b0 " + rtf_escape(s) + "}"; }
const std::string kVuota = "\r";
const std::string kDitto = "{\\dn2\\fs12 \"}";


// A number cell right-aligned by the load rule: a computed value whole, a typed one as typed.
std::string numero(double v, int base, const char* dim = "\\fs17", bool come_digitato = false) {
    const std::string t = come_digitato ? digitato(v) : f0(v);
    return cella(t, SpaziAllineamento(base, 9, caratteri(t)), dim);
}

}  // namespace

TabelleTrave::TabelleTrave(platform::RichTextBox& box, const ContestoRelazione& c) : Font(c.Font), box_(box), c_(c) {}

void TabelleTrave::Sotto(const std::string& tag, const std::function<void()>& corpo) {
    in_corso_.aperta = false;
    const bool ok = rt::run_trapped(tag, [&](int& cl) {
        passo_ = &cl;
        cl = 1;
        corpo();
    });
    passo_ = nullptr;
    // A table that failed half way is still written with what was filled.
    if (!ok && in_corso_.aperta) Scrivi(in_corso_.T, in_corso_.R, in_corso_.C, in_corso_.larghezze);
}

TableCells& TabelleTrave::Nuova(int C, int R, const std::string& larghezze) {
    if (passo_) *passo_ = 3;
    in_corso_.T = TableCells(C, R);
    in_corso_.R = R;
    in_corso_.C = C;
    in_corso_.larghezze = larghezze;
    in_corso_.aperta = true;
    return in_corso_.T;
}

void TabelleTrave::Didascalia(const std::string& testo) {
    if (passo_) *passo_ = 2;
    ScriviDidascaliaTabella(box_, "Tab. " + std::to_string(NumTabella) + testo);
}

void TabelleTrave::Scrivi(const TableCells& T, int R, int C, const std::string& larghezze) {
    if (passo_) *passo_ = 4;
    in_corso_.aperta = false;
    Ultima = T;
    UltimeRighe = R;
    UltimeColonne = C;
    ScriviTabellaRTF(Font, box_, R, C, T, "L", "L", larghezze);
    box_.SetSelAlignment(platform::Alignment::Left);
}

void TabelleTrave::TabellaGeometria() {
    Sotto("02-CR.T.G ", [&] { Geometria(); });
}

void TabelleTrave::Geometria() {
    const RisultatiTrave& r = *c_.Risultati;
    const TraveCalcolo& t = r.Trave;
    const int n = t.n();
    NumTabella = 1;
    box_.SetSelText("\r\n\r\n");
    Didascalia(" - Geometria della trave");
    const bool sx = t.campata(0).Esiste(), dx = t.campata(n + 1).Esiste();
    const int R = n + 3 + (sx ? 1 : 0) + (dx ? 1 : 0);
    TableCells& T = Nuova(8, R, "2220;1100;1100;1100;1100;1100;1100;1100");
    T(1, 1) = cella("Campata", 11);
    T(2, 1) = cella("Luce ", 6);
    T(3, 1) = cella_rtf("B" + pedice("min") + " ", 6);
    T(4, 1) = cella_rtf("B" + pedice("mag") + " ", 6);
    T(5, 1) = cella_rtf("H" + pedice("ala") + " ", 6);
    T(6, 1) = cella_rtf("H" + pedice("tot") + " ", 5);
    T(7, 1) = cella("Inerzia ", 3);
    T(8, 1) = cella_rtf("Tipo" + apice("*"), 4);
    T(1, 2) = cella("[n.]", 16);
    for (int k = 2; k <= 6; ++k) T(k, 2) = cella("[cm]", 6);
    T(7, 2) = cella_rtf("[cm" + apice("4") + "]", 5);
    T(8, 2) = kVuota;
    T(8, 3) = kVuota;
    auto geo = [](double v, bool come_digitato = true) {
        const std::string s = come_digitato ? digitato(v) : f0(v);
        return cella(s, SpaziAllineamento(9, 7, caratteri(s)));
    };
    int riga = 4;
    for (int i = 0; i <= n + 1; ++i) {
        const CampataTrave& cs = t.campata(i);
        if ((i == 0 || i == n + 1) && !cs.Esiste()) continue;
        T(1, riga) = i == 0 ? cella("sb.sx", 15) : i == n + 1 ? cella("sb.dx", 15) : cella(std::to_string(i), 18);
        T(2, riga) = geo(100 * cs.LuceCampata);
        T(3, riga) = geo(100 * cs.BaseAnima);
        T(4, riga) = geo(100 * cs.BaseMaggiore);
        T(5, riga) = geo(100 * cs.AltezzaAla);
        T(6, riga) = geo(100 * cs.AltezzaTotale);
        T(7, riga) = geo(100000000 * (u(i) < r.InerziaSezione.size() ? r.InerziaSezione[u(i)] : 0), false);
        const int tipo = u(i) < r.TipoSezione.size() ? r.TipoSezione[u(i)] : 0;
        if (tipo == 1) T(8, riga) = cella("\"R\"", 7);
        else if (tipo == 2) T(8, riga) = cella("\"T\"", 7);
        ++riga;
    }
    Scrivi(T, R, 8, "2220;1100;1100;1100;1100;1100;1100;1100");
    box_.document().set_sel_tab_count(1);
    box_.document().set_sel_tab(0, static_cast<int>(std::lround(10 * 567.0 / 40)));
    box_.SetSelText("\t");
    ScriviApice(Font, box_, "(*) R = sezione rettangolare; T = sezione a T", "", 7.0);
    box_.SetSelText("\r\n");
}

namespace {

// The members of the load-table family.
struct Membro {
    const char* didascalia;
    int colonne;
    const char* larghezze;
    std::vector<std::pair<std::string, int>> intestazioni;
    int sp_unita_num, sp_unita_val, sp_unita_dist;
    int sp_numero;
    int base_tipo, base_valore, base_dist, base_codice;
    int sp_favorevole;
    int sp_perm;
    char pedice_lettera;  // 'k' or 'd'
};

Membro membro(char tipo, char versione, bool si) {
    if (tipo == 'Q') {
        if (versione == 'k')
            return {" - Valori caratteristici delle azioni - Carichi distribuiti", 8,
                    "1100;1260;1260;1260;1260;1260;1260;1260",
                    {{"Carico", 3}, {"Tipo", 6}, {"Valore iniz.", 2}, {"Valore fin.", 3}, {"Distanza", 3},
                     {"Ampiezza", 2}, {"Cod. car.", 2}, {"Favorevole", 1}},
                    7, si ? 5 : 6, 7, 9, 13, 10, 10, 9, 8, 5, 'k'};
        if (versione == 'd')
            return {" - Valori di calcolo delle azioni (SLU) - Carichi distribuiti", 6, "1670;1650;1650;1650;1650;1650",
                    {{"Carico", 8}, {"Tipo ", 10}, {"Valore iniz.", 4}, {"Valore fin.", 5}, {"Distanza", 6},
                     {"Ampiezza", 5}},
                    11, si ? 8 : 9, 11, 13, 17, 13, 13, 0, 0, 9, 'd'};
        return {" - Valori delle azioni - Carichi distribuiti", 6, "2420;1500;1500;1500;1500;1500",
                {{"Carico", 14}, {"Tipo", 8}, {"Valore iniz.", 3}, {"Valore fin.", 4}, {"Distanza", 5}, {"Ampiezza", 4}},
                18, si ? 6 : 7, 9, 20, 15, 12, 12, 0, 0, 7, 'k'};
    }
    const bool F = tipo == 'F';
    if (versione == 'k') {
        if (F)
            return {" - Valori caratteristici delle azioni - Forze concentrate", 6, "1670;1650;1650;1650;1650;1650",
                    {{"Forza", 8}, {"Tipo ", 9}, {"Valore ", 8}, {"Distanza", 6}, {"Cod. carico", 4}, {"Favorevole", 4}},
                    11, si ? 9 : 10, 10, 13, 16, 13, 13, 13, 11, 0, 'k'};
        return {" - Valori caratteristici delle azioni - Momenti", 6, "1670;1650;1650;1650;1650;1650",
                {{"Momento", 6}, {"Tipo", 9}, {"Valore", 8}, {"Distanza", 6}, {"Cod. carico", 4}, {"Favorevole", 4}},
                11, si ? 8 : 9, 10, 13, 16, 13, 13, 13, 11, 0, 'k'};
    }
    if (versione == 'd') {
        if (F)
            return {" - Valori di calcolo delle azioni - Forze concentrate", 4, "2420;2500;2500;2500",
                    {{"Forza", 14}, {"Tipo ", 17}, {"Valore ", 15}, {"Distanza", 14}},
                    17, si ? 16 : 17, 17, 19, 23, 19, 20, 0, 0, 0, 'd'};
        return {" - Valori di calcolo delle azioni - Momenti", 4, "2420;2500;2500;2500",
                {{"Momento", 12}, {"Tipo", 17}, {"Valore", 15}, {"Distanza", 14}},
                17, si ? 14 : 15, 17, 19, 23, 19, 20, 0, 0, 0, 'd'};
    }
    if (F)
        return {" - Valori delle azioni - Forze concentrate", 4, "3320;2200;2200;2200",
                {{"Forza", 22}, {"Tipo ", 14}, {"Valore ", 13}, {"Distanza", 11}},
                25, si ? 14 : 15, 15, 27, 21, 18, 18, 0, 0, 0, 'k'};
    return {" - Valori delle azioni - Momenti", 4, "3320;2200;2200;2200",
            {{"Momento", 20}, {"Tipo", 14}, {"Valore", 13}, {"Distanza", 11}},
            25, si ? 13 : 14, 15, 27, 21, 18, 18, 0, 0, 0, 'k'};
}

}  // namespace

void TabelleTrave::TabellaCarichi(char tipo, char versione) {
    const std::string nome = std::string(1, tipo == 'Q' ? 'Q' : tipo == 'F' ? 'F' : 'M') + (versione == 'd' ? "d" : "k");
    Sotto("02-CR.T.C" + nome + (versione == 't' ? ".T " : " "), [&] { Carichi(tipo, versione); });
}

void TabelleTrave::Carichi(char tipo, char versione) {
    const RisultatiTrave& r = *c_.Risultati;
    const TraveCalcolo& t = r.Trave;
    const int n = t.n();
    const Membro m = membro(tipo, versione, c_.SistemaUniMis == "SI");
    ++NumTabella;
    box_.SetSelText("\r\n\r\n");
    Didascalia(m.didascalia);

    auto righe_di = [&](const CampataTrave& cs) {
        return tipo == 'Q' ? static_cast<int>(cs.CarDistr.size())
                           : tipo == 'F' ? static_cast<int>(cs.Forze.size()) : static_cast<int>(cs.Coppie.size());
    };
    std::vector<int> mostrate;
    for (int i = 0; i <= n + 1; ++i)
        if ((i >= 1 && i <= n) || t.campata(i).Esiste()) mostrate.push_back(i);
    int R = 2;
    for (int i : mostrate) {
        const int k = righe_di(t.campata(i));
        if (tipo == 'Q') R += 3 + k;
        else if (k > 0) R += 1 + k;
    }
    const int C = m.colonne;
    TableCells& T = Nuova(C, R, m.larghezze);
    for (int k = 0; k < C; ++k) T(k + 1, 1) = cella(m.intestazioni[u(k)].first, m.intestazioni[u(k)].second);

    const std::string f = rt::trim(c_.UMForza);
    const std::string unita = tipo == 'Q' ? f + "/m]" : tipo == 'F' ? f + "]" : f + "\xC2\xB7m]";
    T(1, 2) = cella("[n.]", m.sp_unita_num);
    T(2, 2) = kVuota;
    T(3, 2) = cella(unita, m.sp_unita_val);
    if (tipo == 'Q') {
        T(4, 2) = cella(unita, m.sp_unita_val);
        T(5, 2) = cella("[cm]", m.sp_unita_dist);
        T(6, 2) = cella("[cm]", m.sp_unita_dist);
        if (C == 8) {
            T(7, 2) = cella("[n.]", 7);
            T(8, 2) = cella("[S\xC3\xAC/No]", 5);
        }
    } else {
        T(4, 2) = cella("[cm]", m.sp_unita_dist);
        if (C == 6) {
            T(5, 2) = cella("[n.]", 11);
            T(6, 2) = cella("[S\xC3\xAC/No]", 8);
        }
    }
    const char L = m.pedice_lettera;
    const char lettera = tipo == 'Q' ? 'Q' : tipo == 'F' ? 'F' : 'M';
    // The type cell: the name's first letter, the rest with the kind as a subscript.
    auto cella_tipo = [&](const std::string& nome, int codice) {
        const std::string genere = codice <= 1 ? "perm." : "var.";
        const std::string resto = nome.substr(1) + "," + genere;
        return cella_rtf(rtf_escape(nome.substr(0, 1)) + pedice(resto),
                         SpaziAllineamento(m.base_tipo, 9, caratteri(nome + "," + genere)));
    };
    auto favorevole = [](bool v) { return v ? std::string("S\xC3\xAC") : std::string("No"); };

    int riga = 3;
    for (int i : mostrate) {
        const CampataTrave& cs = t.campata(i);
        const int k = righe_di(cs);
        if (tipo != 'Q' && k == 0) continue;
        T(C, riga++) = cella(i == 0 ? "Sbalzo sinistro"
                                    : i == n + 1 ? "Sbalzo destro" : "Campata n. " + std::to_string(i),
                             0);
        if (tipo == 'Q') {
            const auto& co = t.Coefficienti;
            for (int g = 1; g <= 2; ++g) {
                const double vd = g == 1 ? cs.CaricoG1 : cs.CaricoG2;
                const double fat = g == 1 ? co.CoeffG1 : co.CoeffG2;
                const double v = versione == 'd' ? vd : (fat != 0 ? vd / fat : vd);
                T(1, riga) = cella(std::to_string(g), m.sp_numero);
                T(2, riga) = cella_rtf("G" + pedice(std::to_string(g) + std::string(1, L) + ",perm"), m.sp_perm);
                const bool digitati = versione != 'd';
                T(3, riga) = numero(v, m.base_valore, "\\fs17", digitati);
                T(4, riga) = numero(v, m.base_valore, "\\fs17", digitati);
                T(5, riga) = numero(0, m.base_dist);
                T(6, riga) = numero(100 * cs.LuceCampata, m.base_dist, "\\fs17", true);
                if (C == 8) {
                    T(7, riga) = numero(1, m.base_codice);
                    T(8, riga) = cella("No", 8);
                }
                ++riga;
            }
        }
        int variabili = 0;
        for (int j = 1; j <= k; ++j) {
            int codice = 1;
            bool fav = false;
            double v = 0, v2 = 0, dist = 0, amp = 0;
            if (tipo == 'Q') {
                const auto& q = cs.CarDistr[u(j - 1)];
                codice = q.Codice, fav = q.Favorevole, dist = q.Distanza, amp = q.Ampiezza;
                v = versione == 'd' ? q.Iniziale : q.InizialeCar;
                v2 = versione == 'd' ? q.Finale : q.FinaleCar;
            } else if (tipo == 'F') {
                const auto& q = cs.Forze[u(j - 1)];
                codice = q.Codice, fav = q.Favorevole, dist = q.Distanza;
                v = versione == 'd' ? q.Valore : q.ValoreCar;
            } else {
                const auto& q = cs.Coppie[u(j - 1)];
                codice = q.Codice, fav = q.Favorevole, dist = q.Distanza;
                v = versione == 'd' ? q.Valore : q.ValoreCar;
            }
            std::string nome;
            if (codice <= 1) {
                nome = std::string("G") + L;
            } else {
                ++variabili;
                nome = std::string("Q") + L;
                if (RigaPrincipale(t, i, lettera, j)) nome += "1";
                else if (tipo == 'Q') nome += std::to_string(variabili);
            }
            int col = 1;
            T(col++, riga) = cella(std::to_string(tipo == 'Q' ? 2 + j : j), m.sp_numero);
            T(col++, riga) = cella_tipo(nome, codice);
            const bool digitati = versione != 'd';
            T(col++, riga) = numero(v, m.base_valore, "\\fs17", digitati);
            if (tipo == 'Q') T(col++, riga) = numero(v2, m.base_valore, "\\fs17", digitati);
            T(col++, riga) = numero(100 * dist, m.base_dist, "\\fs17", true);
            if (tipo == 'Q') T(col++, riga) = numero(100 * amp, m.base_dist, "\\fs17", true);
            if (col <= C) {
                T(col++, riga) = numero(codice, m.base_codice);
                T(col++, riga) = cella(favorevole(fav), tipo == 'Q' ? 8 : m.sp_favorevole);
            }
            ++riga;
        }
    }
    Scrivi(T, R, C, m.larghezze);
}

void TabelleTrave::TabellaSollecitazioni(bool tutte) {
    Sotto(tutte ? "02-RDC " : "02-RUC ", [&] { Sollecitazioni(tutte); });
}

void TabelleTrave::Sollecitazioni(bool tutte) {
    // The table's own copy of the results: the end-node moments are set from the cantilevers'
    // before the sections are read (MomentoX reads them), and the run's record stays as it is.
    RisultatiTrave r = *c_.Risultati;
    const TraveCalcolo& t = r.Trave;
    const int n = t.n();
    // Fewer than two sections cannot space them: the two ends of every span.
    const int ns = std::max(c_.NumSezCampata, 2);
    auto ascissa = [&](int i, int j) { return j * t.campata(i).LuceCampata / (ns - 1); };
    int E = 0;
    for (int i = 1; i <= n; ++i)
        for (int j = 0; j < ns; ++j) {
            const double x = ascissa(i, j);
            for (const auto& f : t.campata(i).Forze)
                if (f.Distanza == x) ++E;
            for (const auto& m : t.campata(i).Coppie)
                if (m.Distanza == x) ++E;
        }
    const bool lato = E > 0;
    const int C = lato ? 5 : 4;
    const int R = 3 + n * ns + E;
    const std::string f = rt::trim(c_.UMForza);
    const int s = c_.SistemaUniMis == "SI" ? 1 : 0;
    box_.SetSelText("\r\n\r\n\r\n");
    const int ultima = tutte ? n + 1 : 1;
    for (int k = 1; k <= ultima; ++k) {
        ++NumTabella;
        Didascalia(tutte ? " - Sollecitazioni condizione di carico n." + std::to_string(k)
                         : std::string(" - Condizione di carico n.1"));
        TableCells& T = Nuova(C, R, lato ? "2130;2130;1400;2130;2130" : "2420;2500;2500;2500");
        int col = 1;
        T(col++, 1) = cella("Tratto", lato ? 12 : 13);
        T(col++, 1) = cella("Sezione", tutte ? (lato ? 12 : 14) : (lato ? 11 : 14));
        if (lato) T(col++, 1) = cella("Lato", 8);
        T(col++, 1) = cella("Momento", lato ? 11 : 13);
        T(col++, 1) = cella("Taglio", lato ? 12 : (tutte ? 16 : 15));
        col = 1;
        T(col++, 2) = kVuota;
        T(col++, 2) = cella("[m]", tutte ? (lato ? 16 : 17) : (lato ? 15 : 17));
        if (lato) T(col++, 2) = kVuota;
        T(col++, 2) = cella(f + "\xC2\xB7m]" + (tutte ? "" : " "), (lato ? 14 : 15) - s);
        T(col++, 2) = cella(f + "]" + (tutte ? "" : " "), (tutte ? (lato ? 15 : 18) : (lato ? 15 : 17)) - s);
        T(C, 3) = kVuota;
        const int base = lato ? 19 : 20;
        const int base_v = tutte && !lato ? 22 : base;
        auto num8 = [](double v, std::string_view pat, int b) {
            const std::string tx = rt::format_number(v, pat);
            return cella(tx, SpaziAllineamento(b, 8, caratteri(tx)));
        };
        int riga = 4;
        for (int i = 1; i <= n; ++i) {
            auto& nodi = r.MomentoAppoggioCondizione.at(u(k));
            if (i == 1) nodi.at(0) = -r.MomentoSbalzoSin.at(u(k));
            if (i == n) nodi.at(u(n)) = -r.MomentoSbalzoDes.at(u(k));
            for (int j = 0; j < ns; ++j) {
                const double x = ascissa(i, j);
                double V = 0;
                const double M = MomentoX(r, k, i, x, V);
                double coppie = 0, forze = 0;
                bool carichi = false;
                for (const auto& fz : t.campata(i).Forze)
                    if (fz.Distanza == x) forze += fz.Valore, carichi = true;
                for (const auto& mc : t.campata(i).Coppie)
                    if (mc.Distanza == x) coppie += mc.Valore, carichi = true;
                const std::string tratto = j == 0 ? (tutte ? cella_rtf("\\clvmgf " + rtf_escape("Campata " + std::to_string(i)), lato ? 10 : 11)
                                                           : cella("Campata " + std::to_string(i), lato ? 10 : 11))
                                                  : cella_rtf(kDitto, lato ? 18 : 19);
                auto scrivi = [&](const std::string& t1, const char* l, double m, double v) {
                    int cc = 1;
                    T(cc++, riga) = t1;
                    T(cc++, riga) = num8(x, "0.00", base);
                    if (lato) T(cc++, riga) = l ? cella(l, 9) : kVuota;
                    T(cc++, riga) = num8(m, "0.0", base);
                    T(cc++, riga) = num8(v, "0.0", base_v);
                    ++riga;
                };
                if (lato && carichi) {
                    // MomentoX gives the moment to the left of a couple and the shear to the
                    // right of a force at x.
                    scrivi(tratto, "sin.", M, V + forze);
                    scrivi(cella_rtf(kDitto, 18), "des.", M + coppie, V);
                } else {
                    scrivi(tratto, nullptr, M, V);
                }
            }
        }
        Scrivi(T, R, C, lato ? "2130;2130;1400;2130;2130" : "2420;2500;2500;2500");
        box_.SetSelText("\r\n\r\n");
    }
}

namespace {

std::string testo_staffe(const StatoArmature& a, double x) {
    // The re-check's tables stand at the bar records' abscissas.
    const long xi = static_cast<long>(std::nearbyint(x + a.SezioniVerifica.DeltaAscisse));
    const auto& tab = a.SezioniVerifica.TestoStaffeX;
    if (tab.ubound() < tab.lbound() || xi < tab.lbound() || xi > tab.ubound()) return "";
    return tab(xi);
}

std::string o_trattino(const std::string& s, const char* vuoto = " - ") { return s.empty() ? vuoto : s; }

}  // namespace

void TabelleTrave::TabellaArmature() {
    Sotto("02-CR.TA ", [&] { ProspettoArmature(); });
}

void TabelleTrave::ProspettoArmature() {
    const RisultatiTrave& r = *c_.Risultati;
    const StatoArmature& a = *c_.Armature;
    const TraveCalcolo& t = r.Trave;
    const int n = t.n();
    box_.SetSelText("\r\n");
    box_.SetSelBold(true);
    box_.SetSelText("   PROSPETTO ARMATURE (su appoggi e mezzeria)\r\n\r\n\r\n");

    ++NumTabella;
    Didascalia(" - Armatura in campata");
    const bool sx = t.campata(0).Esiste(), dx = t.campata(n + 1).Esiste();
    const int R = 1 + n + (sx ? 1 : 0) + (dx ? 1 : 0);
    TableCells& T = Nuova(7, R, "1300;1550;1550;1550;1550;1160;1160");
    T(1, 1) = cella("Tratto", 4);
    T(2, 1) = cella("Arm. inferiore", 1);
    T(3, 1) = cella("Arm. superiore", 1);
    T(4, 1) = cella("Arm. parete sx", 1);
    T(5, 1) = cella("Arm. parete dx", 1);
    T(6, 1) = cella("Staffe sx", 2);
    T(7, 1) = cella("Staffe dx", 2);
    auto barre = [](const std::string& s) {
        const std::string tx = o_trattino(s);
        const int L = caratteri(tx);
        return cella(tx, L == 3 ? 11 : SpaziAllineamento(12, 11, L));
    };
    auto staffe = [&](double x) {
        const std::string s = testo_staffe(a, x);
        const std::string tx = s.empty() ? " - " : s + "\"";
        return cella(tx, SpaziAllineamento(10, 11, caratteri(tx)));
    };
    auto voce = [](const std::vector<std::string>& v, int i) { return u(i) < v.size() ? v[u(i)] : std::string(); };
    auto larg = [&](int s) { return u(s) < t.LarghezzaAppoggio.size() ? 100 * t.LarghezzaAppoggio[u(s)] : 0.0; };
    const auto& X = r.XInizioCampata;
    int riga = 2;
    for (int i = 0; i <= n + 1; ++i) {
        if ((i == 0 && !sx) || (i == n + 1 && !dx)) continue;
        T(1, riga) = cella(i == 0 ? "Sbalzo sx" : i == n + 1 ? "Sbalzo dx" : "Campata " + std::to_string(i), 2);
        if (i == 0 || i == n + 1) {
            const std::string& s = i == 0 ? r.ArmSbalzoSin : r.ArmSbalzoDes;
            T(2, riga) = barre(s);
            T(3, riga) = barre(s);
        } else {
            const std::string inf = voce(r.ArmInferiore, i);
            T(2, riga) = caratteri(inf) > 9 ? cella(inf, 0) : barre(inf);
            T(3, riga) = barre(voce(r.ArmSuperiore, i));
        }
        T(4, riga) = barre(voce(r.ArmPareteSx, i));
        T(5, riga) = barre(voce(r.ArmPareteDx, i));
        double xs = 0, xd = 0;
        if (i == 0) xs = X[0] + 5, xd = X[1];
        else if (i == n + 1) xs = X[u(n + 1)] + larg(n + 1) / 2, xd = X[u(n + 2)] - 5;
        else xs = X[u(i)] + larg(i) / 2, xd = X[u(i + 1)] - larg(i + 1) / 2;
        T(6, riga) = staffe(xs);
        T(7, riga) = staffe(xd);
        ++riga;
    }
    Scrivi(T, R, 7, "1300;1550;1550;1550;1550;1160;1160");
    box_.SetSelText("\r\n\r\n");

    ++NumTabella;
    Didascalia(" - Armatura sugli appoggi");
    TableCells& A = Nuova(2, n + 2, "4920;5000");
    A(1, 1) = cella("Appoggio ", 32);
    A(2, 1) = cella("Cavallotti ", 33);
    for (int s = 1; s <= n + 1; ++s) {
        const std::string nome = voce(t.NomeAppoggio, s);
        A(1, s + 1) = cella(nome.substr(0, std::min<std::size_t>(2, nome.size())), 40);
        const std::string cv = o_trattino(voce(r.Cavallotti, s), "-");
        A(2, s + 1) = cella(cv, SpaziAllineamento(41, 11, caratteri(cv)));
    }
    Scrivi(A, n + 2, 2, "4920;5000");
}

void TabelleTrave::TabellaListaFerri() {
    Sotto("02-CR.TC ", [&] { ListaFerri(); });
}

void TabelleTrave::ListaFerri() {
    const StatoArmature& a = *c_.Armature;
    auto intestazioni = [&](TableCells& T) {
        T(1, 1) = cella("Riferimento", 15);
        T(2, 1) = cella_rtf("\\'d8" + non_grassetto(" [mm]"), 6);
        T(3, 1) = cella_rtf("L" + non_grassetto(" [cm]"), 6);
        T(4, 1) = cella_rtf("Q.{\\fs14 t\\'e0}", 8);
        T(5, 1) = cella_rtf("L" + pedice("tot") + non_grassetto(" [m]"), 5);
        T(6, 1) = cella_rtf("Massa" + non_grassetto(" [kg]"), 3);
    };
    auto num7 = [](const std::string& tx, int b, const char* dim) {
        return cella(tx, SpaziAllineamento(b, 7, caratteri(tx)), dim);
    };
    auto totali = [&](const std::string& didascalia, const std::vector<TotaleDiametro>& g) {
        ++NumTabella;
        Didascalia(didascalia);
        box_.SetSelAlignment(platform::Alignment::Left);
        TableCells& T = Nuova(3, static_cast<int>(g.size()) + 1, "3310;3305;3305");
        T(1, 1) = cella("Diametro ", 20);
        T(2, 1) = cella_rtf("L" + pedice("tot") + non_grassetto(" [m]"), 22);
        T(3, 1) = cella_rtf("Massa" + non_grassetto(" [kg]"), 19);
        int riga = 2;
        for (const TotaleDiametro& tot : g) {
            const std::string dt = std::to_string(tot.Diametro);
            T(1, riga) = cella_rtf("\\'d8" + dt, SpaziAllineamento(28, 7, 1 + caratteri(dt)));
            T(2, riga) = num7(rt::format_number(tot.Lunghezza, "0.00"), 28, "\\fs17");
            T(3, riga) = num7(rt::format_number(tot.Massa, "0.00"), 28, "\\fs17");
            ++riga;
        }
        Scrivi(T, static_cast<int>(g.size()) + 1, 3, "3310;3305;3305");
    };

    // One bar schedule and its totals by diameter; the position texts and the counts and
    // lengths are written in `dim`.
    auto lista = [&](const std::string& didascalia, const std::string& didascalia_totali, int righe, const char* dim,
                     auto&& voce) {
        ++NumTabella;
        Didascalia(didascalia);
        box_.SetSelAlignment(platform::Alignment::Left);
        std::vector<VoceComputoFerri> voci;
        TableCells& T = Nuova(6, righe + 1, "3020;1380;1380;1380;1380;1380");
        intestazioni(T);
        for (int i = 1; i <= righe; ++i) {
            const VoceComputoFerri x = voce(i);
            T(1, i + 1) = cella("Pos. " + std::to_string(x.Posizione), 2, dim);
            T(2, i + 1) = num7(std::to_string(x.Diametro), 11, "\\fs17");
            T(3, i + 1) = num7(rt::format_number(x.Lunghezza, "0"), 11, "\\fs17");
            T(4, i + 1) = num7(std::to_string(x.Numero), 11, dim);
            T(5, i + 1) = num7(rt::format_number(x.LunghezzaTotale, "0.00"), 11, dim);
            T(6, i + 1) = num7(rt::format_number(x.Massa, "0.00"), 11, dim);
            voci.push_back(x);
        }
        Scrivi(T, righe + 1, 6, "3020;1380;1380;1380;1380;1380");
        box_.SetSelText("\r\n\r\n\r\n");
        totali(didascalia_totali, TotaliPerDiametro(voci));
    };

    const double peso = c_.MaterialiProgetto.PesoSpecAcciaio;
    lista(" - Lista Ferri Longitudinali", " - Totali Longitudinali", a.NumFerri, "\\fs18",
          [&](int i) { return VoceFerro(a, i, peso); });
    box_.SetSelText("\r\n\r\n\r\n");
    lista(" - Lista Staffe", " - Totali Staffe", a.NumStaffe, "\\fs17", [&](int j) {
        const double L2 = u(j) < c_.LunghezzaStaffa2.size() ? c_.LunghezzaStaffa2[u(j)] : a.Staffe.LunghezzaStaffa(j);
        return VoceStaffe(a, j, L2, peso);
    });
}

}  // namespace dunor
