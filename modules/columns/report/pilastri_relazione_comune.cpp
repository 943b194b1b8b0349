// The frame of the columns' reports: units, title, scheme, geometry, picture, take-off, trap.
#include "modules/columns/report/pilastri_relazione_comune.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "common/report/tabella_rtf.h"
#include "common/util/vettori.h"
#include "modules/columns/analysis/pilastri_calcolo.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

std::string FraseCarichiVariabiliPilastri(int regola) {
    switch (regola) {
        case 1: return "Il sovraccarico viene considerato per intero a tutti i livelli.";
        case 2: return "Il sovraccarico viene considerato con una riduzione del 10% a tutti i livelli.";
        case 3:
            return "Il sovraccarico viene considerato per intero sugli ultimi 2 livelli e "
                   "successivamente con una riduzione progressiva del 10% fino a una "
                   "riduzione massima del 50% per gli altri livelli.";
        case 4:
            return "Il sovraccarico viene considerato per intero sugli ultimi 2 livelli e "
                   "successivamente con una diminuzione secondo un coefficiente riduttivo "
                   "secondo la [3.1.2] delle NTC2018 3.1.4.1.";
        default: return "";
    }
}

namespace {
using celle_pilastri::Voce;
std::string F(double v, const char* p) { return rt::format_number(v, p); }
constexpr const char* kNessuno = "\xE2\x80\x94";  // the dash of a value the axis has not
std::string intestazione(const std::string& rtf) { return "{\\f1\\fs16 " + rtf + "\\b0 }1"; }
std::string con_pedice(const std::string& base, const std::string& p) {
    return rtf_escape(base) + "\\dn5\\fs12 " + rtf_escape(p) + "\\dn0";
}
std::string unita(const std::string& u) { return "{\\f1\\fs16 " + rtf_escape(celle_pilastri::SenzaSpazi(u)) + "}1"; }
}  // namespace

TabellaCelle CelleMomentiPilastri(const StatoPilastrata& s, const CorniceRelazione& c, const char* pedice_progetto) {
    const bool si = c.SistemaUniMis == "SI";
    const double div = si ? 100 : 1000;
    const std::string um = si ? "[kN\xC2\xB7m]" : "[t\xC2\xB7m]";
    TabellaCelle T;
    T.Colonne = 10;
    T.Righe = 2 * s.NumPiani + 2;
    T.Celle = {"{\\f1\\fs16\\b Piano}1",
               intestazione("Lato"),
               intestazione(con_pedice("N\xC2\xB7" "e", "min")),
               intestazione(con_pedice("M", "scost.")),
               intestazione(con_pedice("M", "I ord.")),
               intestazione("Origine"),
               "{\\f2\\fs20 l\\f1\\fs16  / \\f2\\fs20 l\\f1\\dn5\\fs12 lim\\dn0\\b0 }1",
               intestazione(con_pedice("e", "2")),
               intestazione(con_pedice("M", "II ord.")),
               intestazione(con_pedice("M", pedice_progetto)),
               celle_pilastri::kVuota,
               unita("[cm]"),
               unita(um),
               unita(um),
               unita(um),
               celle_pilastri::kVuota,
               celle_pilastri::kVuota,
               unita("[cm]"),
               unita(um),
               unita(um)};
    const auto V = [](const std::string& t) { return celle_pilastri::Valore(t, 1); };
    for (int i = 1; i <= s.NumPiani; ++i) {
        const double A = Voce(s.AltezzaSez, i), B = Voce(s.BaseSez, i), N = Voce(s.SforzoNormale, i);
        const double h = std::max(A, B), b = std::min(A, B);
        for (const bool forte : {true, false}) {
            const double emin = forte ? Voce(s.EccMinima, i) : Voce(s.EccMinimaDebole, i);
            const double M1 = forte ? Voce(s.MomentoPrimoH, i) : Voce(s.MomentoPrimoB, i);
            const double Me = N * emin / 100, Ms = forte ? Voce(s.MomentoScostamento, i) : 0;
            const double l = forte ? Voce(s.SnellezzaH, i) : Voce(s.SnellezzaB, i);
            const double ll = forte ? Voce(s.SnellezzaLimH, i) : Voce(s.SnellezzaLimB, i);
            const double e2 = forte ? Voce(s.EccSecondoH, i) : Voce(s.EccSecondoB, i);
            const double M = forte ? Voce(s.Momento, i) : Voce(s.MomentoDebole, i);
            T.Celle.push_back("{\\f1\\b " + std::to_string(i) + "}1");
            T.Celle.push_back(V(std::string(forte ? "h " : "b ") + rt::number_text(forte ? h : b)));
            T.Celle.push_back(V(F(Me / div, "0.0")));
            T.Celle.push_back(V(forte ? F(Ms / div, "0.0") : kNessuno));
            T.Celle.push_back(V(F(M1 / div, "0.0")));
            // The offset gives the moment where it passes the least eccentricity's.
            T.Celle.push_back(V(forte && Ms > Me ? "scostamento" : "ecc. minima"));
            T.Celle.push_back(V(F(l, "0.0") + " / " + (std::isfinite(ll) ? F(ll, "0.0") : std::string(kNessuno))));
            T.Celle.push_back(V(F(e2, "0.00")));
            T.Celle.push_back(V(F(N * e2 / 100 / div, "0.0")));
            T.Celle.push_back(V(F(M / div, "0.0")));
        }
    }
    return T;
}

std::string RegolaArmaturaMinimaPilastri(bool stati_limite, bool dalla_forza) {
    if (!dalla_forza) return F(0.003, "0.000") + "\xC2\xB7" "Ac";
    return stati_limite ? F(0.15, "0.00") + "\xC2\xB7" "N/fyd" : F(0.008, "0.000") + "\xC2\xB7" "Ac,nec";
}

TabellaCelle CelleArmaturaMinimaPilastri(const DatiPilastri& d, const StatoPilastrata& s, const MaterialiCalcolo& m) {
    const bool sl = d.MetodoCalcolo == 1;
    TabellaCelle T;
    T.Colonne = 6;
    T.Righe = s.NumPiani + 2;
    const std::string cm2 = unita("[cm\xC2\xB2]");
    T.Celle = {"{\\f1\\fs16\\b Piano}1",
               sl ? intestazione(rtf_escape(F(0.15, "0.00") + "\xC2\xB7N/") + con_pedice("f", "yd"))
                  : intestazione(rtf_escape(F(0.008, "0.000") + "\xC2\xB7") + con_pedice("A", "c,nec")),
               intestazione(rtf_escape(F(0.003, "0.000") + "\xC2\xB7") + con_pedice("A", "c")),
               intestazione(con_pedice("A", "s,min")),
               intestazione("Regola"),
               intestazione(con_pedice("A", "f")),
               celle_pilastri::kVuota,
               cm2,
               cm2,
               cm2,
               celle_pilastri::kVuota,
               cm2};
    const auto V = [](const std::string& t) { return celle_pilastri::Valore(t, 1); };
    for (int i = 1; i <= s.NumPiani; ++i) {
        const ArmaturaMinimaPiano a =
            ArmaturaMinimaPilastri(sl, Voce(s.SforzoNormale, i), m.Fyd, Voce(s.AreaNecessaria, i), Voce(s.AreaCls, i));
        T.Celle.push_back("{\\f1\\b " + std::to_string(i) + "}1");
        T.Celle.push_back(V(F(a.Forza, "0.00")));
        T.Celle.push_back(V(F(a.Sezione, "0.00")));
        T.Celle.push_back(V(F(a.Minima, "0.00")));
        T.Celle.push_back(V(RegolaArmaturaMinimaPilastri(sl, a.DallaForza)));
        T.Celle.push_back(V(F(Voce(s.AreaArmatura, i), "0.00")));
    }
    return T;
}

namespace celle_pilastri {
int Caratteri(std::string_view s) {
    int n = 0;
    for (unsigned char ch : s)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}
std::string SenzaSpazi(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}
std::string Valore(const std::string& testo, int spazi, bool rosso) {
    return std::string(rosso ? "{\\f1\\cf6\\fs18 " : "{\\f1\\fs18 ") + rtf_escape(testo) + "}" +
           std::to_string(std::max(spazi, 0));
}
}  // namespace celle_pilastri

double VolumeClsPilastri(const DatiPilastri& d, const StatoPilastrata& s) {
    double V = 0;
    for (int i = 1; i <= s.NumPiani; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (k < s.BaseSez.size() && k < s.AltezzaSez.size()) V += s.BaseSez[k] * s.AltezzaSez[k] * AltezzaPiano(d, i);
    }
    return V / 1e6;
}

namespace relazione {

ScrittorePilastri::ScrittorePilastri(platform::RichTextBox& box, const ContestoRelazionePilastri& c)
    : ScrittoreRelazione(box, c, "11-REL "), c(c), d(*c.Dati), s(*c.Stato), m(*c.Materiali), font_(c.Font) {}

void ScrittorePilastri::riga(int tab_stop, const std::string& etichetta, const std::string& unita,
                             const std::string& valore) {
    if (tab_stop > 0) tab(tab_stop);
    testo(etichetta + "\t" + unita + valore);
    acapo(1);
}

void ScrittorePilastri::simbolica(const std::string& prima, const char* lettera, const char* pedice_,
                                  const std::string& dopo) {
    testo(prima);
    if (lettera) simbolo(lettera);
    pedice(pedice_);
    testo(dopo);
}

void ScrittorePilastri::tabella(const std::string& titolo, const TabellaCelle& t, const char* larghezze) {
    ++NumTabella;
    const std::string didascalia = "Tab. " + std::to_string(NumTabella) + " - " + titolo;
    ScriviDidascaliaTabella(box, didascalia);
    sinistra();
    TableCells T(t.Colonne, t.Righe);
    for (int r = 1; r <= t.Righe; ++r)
        for (int k = 1; k <= t.Colonne; ++k) T(k, r) = t(k, r);
    ScriviTabellaRTF(font_, box, t.Righe, t.Colonne, T, "L", "L", larghezze);
    sinistra();
    Scritte.push_back({didascalia, t});
}

void ScrittorePilastri::titolo() {
    tab(40);
    dimensione(11);
    const std::string t = rt::trim(cornice.TitoloModulo);
    testo(rt::ucase(t.empty() ? std::string("Pilastri") : t) + " IN C.A. ");
    acapo(3);
}

void ScrittorePilastri::schema() {
    testo(" Schema statico");
    acapo(2);
    testo("Asta compressa con carico centrato. " + FraseCarichiVariabiliPilastri(d.MetodoCarichiVar));
    acapo(3);
}

void ScrittorePilastri::geometria(bool dopo_omogeneizzazione) {
    riga(560, "Numero dei piani", "", F(s.NumPiani, "#"));
    riga(525, "Quota primo piano", "[cm] ", W(d.QuotaPrimoPiano));
    riga(0, "Interpiano tipo", "[cm] ", W(d.Interpiano));
    riga(0, "Copriferro", "[cm] ", W(d.Copriferro));
    if (dopo_omogeneizzazione) {
        riga(560, "Coeff. di omogeneizzazione", "", F(d.CoeffOmog, "#"));
        acapo(1);
    }
}

void ScrittorePilastri::momenti_e_minimi() {
    const bool sl = d.MetodoCalcolo == 1;
    const auto titoletto = [&](const char* t) {
        grassetto(true);
        testo(t);
        acapo(1);
        grassetto(false);
    };
    acapo(1);
    titoletto("  Momenti flettenti di calcolo");
    testo("Per ciascun asse il momento del primo ordine \xC3\xA8 il maggiore tra N\xC2\xB7" "e");
    pedice("min");
    testo(" (e");
    pedice("min");
    testo(" = lato/20, almeno 2 cm) e il momento dello scostamento degli assi dei piani allineati sul filo "
          "fisso laterale; quando ");
    simbolo("l");
    testo(" > ");
    simbolo("l");
    pedice("lim");
    testo(" (");
    simbolo("l");
    pedice("lim");
    testo(" = " + F(15.4, "0.0") + "\xC2\xB7" + F(0.7, "0.0") + "/\xE2\x88\x9A");
    simbolo("n");
    testo(") si aggiunge il momento del secondo ordine N\xC2\xB7" "e");
    pedice("2");
    testo(" (curvatura nominale).");
    acapo(2);
    tabella("Momenti flettenti di calcolo", CelleMomentiPilastri(s, cornice, sl ? "Sd" : "tot"),
            "750;850;1000;1000;1000;1400;1300;800;1000;1000");
    acapo(1);
    titoletto("  Armatura longitudinale minima");
    testo("A");
    pedice("s,min");
    testo(sl ? " = max(" + F(0.15, "0.00") + "\xC2\xB7N" : " = max(" + F(0.008, "0.000") + "\xC2\xB7" "A");
    pedice(sl ? "Sd" : "c,nec");
    if (sl) {
        testo("/f");
        pedice("yd");
    }
    testo("; " + F(0.003, "0.000") + "\xC2\xB7" "A");
    pedice("c");
    testo(")");
    acapo(2);
    tabella("Armatura longitudinale minima", CelleArmaturaMinimaPilastri(d, s, m), "900;1900;1700;1500;2400;1500");
    acapo(1);
}

void ScrittorePilastri::rilievi() {
    if (c.Rilievi.empty()) return;
    acapo(1);
    grassetto(true);
    testo("  Regole di dettaglio non rispettate");
    acapo(1);
    grassetto(false);
    for (const std::string& r : c.Rilievi) {
        testo("  - " + r);
        acapo(1);
    }
    acapo(1);
}

void ScrittorePilastri::tavola() {
    centrato();
    acapo(1);
    immagine(c.SuffissoTavola);
    acapo(1);
    dimensione(8);
    testo("Sezioni e armature pilastro");
    acapo(1);
    sinistra();
}

void ScrittorePilastri::computo(const std::function<void()>& etichetta_cls) {
    const std::vector<RigaFerriPilastri> righe = RigheFerriPilastri(*c.Armature, *c.Telaio, c.Legature, m.PesoSpecAcciaio);
    const std::vector<GruppoDiametroPilastri> gruppi = GruppiDiametroPilastri(righe);
    const int primo = NumTabella;
    ScriviTabelleFerriPilastri(box, font_, NumTabella, righe, gruppi);
    Scritte.push_back({"Tab. " + std::to_string(primo + 1) + " - Lista armature principali e secondarie",
                       CelleListaFerriPilastri(righe)});
    Scritte.push_back({"Tab. " + std::to_string(primo + 2) + " - Totali per diametro", CelleTotaliPilastri(gruppi)});
    box.SetSelUnderline(false);
    grassetto(false);
    const double P = ArrotondaEccesso(PesoTotaleFerriPilastri(gruppi));
    const double V = VolumeClsPilastri(d, s);
    riga(529, "Armatura (" + d.TipoAcciaio + ")", "[kg] ", F(P, "0"));
    tab(526);
    etichetta_cls();
    testo("\t[m\xC2\xB3] " + F(V, "0.00"));
    acapo(2);
    const double gamma = m.PesoSpecCls > 0 ? m.PesoSpecCls : 2500;
    riga(531, "Percentuale di armatura in peso", "[%] ", V > 0 ? F(100 * P / (gamma * V), "0.00") : "-");
    riga(505, "Incidenza peso armatura sul volume cls", "[kg/m\xC2\xB3] ", V > 0 ? F(P / V, "0.00") : "-");
}

EsitoRelazione ScriviRelazionePilastri(platform::RichTextBox& box, const ContestoRelazionePilastri& c,
                                       const std::function<void(ScrittorePilastri&)>& corpo) {
    if (!c.Dati || !c.Stato || !c.Materiali || !c.Armature || !c.Telaio || !c.Stato->Riuscito) {
        EsitoRelazione e;
        e.Font = c.Font;
        e.Messaggi.push_back(std::string(kRelazioneNonCreataPilastri) + "manca un calcolo riuscito della pilastrata.");
        return e;
    }
    ScrittorePilastri w(box, c);
    const auto fallita = [&](const std::string& motivo) {
        return interrotta(w, kRelazioneNonCreataPilastri, motivo + ".");
    };
    try {
        w.inizio();
        w.titolo();
        corpo(w);
        w.acapo(4);
    } catch (const ErroreRelazionePilastri& e) {
        return fallita(e.what());
    } catch (const rt::Error& e) {
        return fallita("errore " + std::to_string(e.number()) + " (" + std::string(e.description()) + ")");
    } catch (const std::exception& e) {
        return fallita(std::string("errore nella scrittura (") + e.what() + ")");
    }
    return w.chiusura();
}

}  // namespace relazione
}  // namespace dunor
