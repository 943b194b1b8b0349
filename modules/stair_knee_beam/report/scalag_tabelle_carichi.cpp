#include "modules/stair_knee_beam/report/scalag_tabelle_carichi.h"

#include <array>
#include <cmath>

#include "common/report/relazione_scala.h"
#include "runtime/format.h"

namespace dunor {

namespace {

int L(const std::string& s) { return static_cast<int>(s.size()); }
std::string nome(const std::string& n, int lead) { return "{\\f1\\fs16\\b " + n + "}" + std::to_string(lead); }
std::string valore(const std::string& v, int lead) { return "{\\f1\\fs18 " + v + "}" + std::to_string(lead); }
std::string unita(const std::string& u, int lead) { return "{\\f1\\fs16 " + u + "}" + std::to_string(lead); }
std::string F0(double x) { return rt::format_number(x, "0"); }

// "[kg" without blanks, as the distributed loads' unit cells print it.
std::string senza_spazi(const std::string& s) {
    std::string t;
    for (char ch : s)
        if (ch != ' ') t += ch;
    return t;
}
const char* const kM2 = "/m\\'b2] ";
const char* const kPunto = "\\'b7";

// The leads of the value columns: 7 − (L mod 3), 9 − ((L + 4) mod 5).
int lead3(const std::string& s, int base = 7) { return base - L(s) % 3; }
int lead5(const std::string& s, int base = 9) { return base - (L(s) + 4) % 5; }

std::string titolo(const char* lettera, const char* pedice, int lead, bool b0_prima_graffa = true) {
    return std::string("{\\f1\\fs16 ") + lettera + "\\dn5\\fs12 " + pedice + "\\dn0\\b0" + (b0_prima_graffa ? " " : "") +
           "}" + std::to_string(lead);
}

}  // namespace

std::string TrattoAzioneSG(double x, double LucePianerottoloSx, double LucePianerottoloDx, double LuceComplessiva) {
    if (x < 0) return "Sbalzo sx";
    if (x >= LuceComplessiva) return "Sbalzo dx";
    std::string n = "Rampa";
    if (x <= LucePianerottoloSx) n = "Pianerottolo sx";
    if (x >= LuceComplessiva - LucePianerottoloDx) n = "Pianerottolo dx";
    return n;
}

TabellaCarichiSG TabellaCarichiScalaSG(const CarichiRelazioneSG& c) {
    struct Riga {
        const char* nome;
        bool rampa;
    };
    std::vector<Riga> righe;
    if (c.LuceSbalzoSx > 0) righe.push_back({"Sbalzo sx", false});
    if (c.LucePianerottoloSx > 0) righe.push_back({"Pianerottolo sx", false});
    righe.push_back({"Rampa", true});
    if (c.LucePianerottoloDx > 0) righe.push_back({"Pianerottolo dx", false});
    if (c.LuceSbalzoDx > 0) righe.push_back({"Sbalzo dx", false});
    TabellaCarichiSG t;
    t.Didascalia = " - Carichi agenti sulla scala";
    t.Larghezze = "3162;1228;1228;1228;1228;1228;1228";
    TableCells T(7, 2 + static_cast<int>(righe.size()));
    T(1, 1) = "{\\f1\\fs16\\b0\\i Tratto}22";
    T(2, 1) = "{\\f1\\fs16 G\\dn5\\fs12 1,perm\\dn0\\b0\\fs16 }5";
    T(3, 1) = "{\\f1\\fs16 G\\dn5\\fs12 2,perm\\dn0\\b0\\fs16 }5";
    T(4, 1) = "{\\f1\\fs16 Q\\dn5\\fs12 k1,var\\dn0\\b0\\fs16 }5";
    T(5, 1) = "{\\f1\\fs16 G\\dn5\\fs12 1,d,SLU\\dn0\\b0\\fs16 }5";
    T(6, 1) = "{\\f1\\fs16 G\\dn5\\fs12 2,d,SLU\\dn0\\b0\\fs16 }5";
    T(7, 1) = "{\\f1\\fs16 Q\\dn5\\fs12 k1,d,SLU\\dn0\\b0\\fs16 }5";
    T(1, 2) = "{\\f1\\fs16\\i }1";
    for (int k = 2; k <= 7; ++k) T(k, 2) = unita(senza_spazi(c.UMForza) + kM2, c.SI ? 3 : 4);
    int r = 2;
    for (const Riga& q : righe) {
        ++r;
        const std::array<double, 6> v =
            q.rampa ? std::array{c.G1RampaCar, c.G2RampaCar, c.VariabileCar, c.G1Rampa, c.G2Rampa, c.Variabile}
                    : std::array{c.G1PianerottoloCar, c.G2PianerottoloCar, c.VariabileCar, c.G1Pianerottolo,
                                 c.G2Pianerottolo, c.Variabile};
        T(1, r) = nome(q.nome, 2);
        for (int k = 0; k < 6; ++k) {
            // The characteristic loads as typed; the design ones whole.
            const std::string s = k < 3 ? DatoScala(v[static_cast<std::size_t>(k)], 0) : F0(v[static_cast<std::size_t>(k)]);
            T(k + 2, r) = valore(s, k % 3 == 1 ? lead5(s) : lead3(s));
        }
    }
    t.Celle = T;
    return t;
}

namespace {

// The forces' or the couples' table: the span's actions, then the left cantilever's, then the
// right one's, F1 before F2 in each; an action of 0 is left out.
TabellaCarichiSG concentrate(const CarichiRelazioneSG& c, bool forze) {
    const std::array<double, 2> d = forze ? std::array{c.ForzaF1, c.ForzaF2} : std::array{c.MomentoM1, c.MomentoM2};
    const std::array<double, 2> k = forze ? std::array{c.ForzaF1Car, c.ForzaF2Car} : std::array{c.MomentoM1Car, c.MomentoM2Car};
    const std::array<double, 2> x = forze ? std::array{c.AscissaF1, c.AscissaF2} : std::array{c.AscissaM1, c.AscissaM2};
    TabellaCarichiSG t;
    t.Didascalia = forze ? " - Forze concentrate" : " - Momenti concentrati";
    t.Larghezze = "3162;2456;2456;2456";
    t.DueACapoPrima = false;
    const int n = (d[0] != 0) + (d[1] != 0);
    TableCells T(4, 2 + n);
    T(1, 1) = "{\\f1\\fs16\\b0\\i Tratto}21";
    T(2, 1) = "{\\f1\\fs16 Ascissa}15";
    T(3, 1) = titolo(forze ? "F" : "M", "k", 19, false);
    T(4, 1) = titolo(forze ? "F" : "M", "d", 19, false);
    T(1, 2) = "\r";
    T(2, 2) = "{\\f1\\fs16 [cm]}18";
    for (int j = 3; j <= 4; ++j) T(j, 2) = forze ? unita(c.UMForza + "]", 17) : unita(c.UMForza + kPunto + "m]", 15);
    int r = 2;
    const auto riga = [&](std::size_t i, int dove) {
        ++r;
        T(1, r) = nome(dove == 0 ? TrattoAzioneSG(x[i], c.LucePianerottoloSx, c.LucePianerottoloDx, c.LuceComplessiva)
                                 : dove < 0 ? "Sbalzo sx" : "Sbalzo dx",
                       2);
        // The abscissa and the characteristic action as typed; the design action is derived.
        const std::string a = dove < 0 ? DatoScalaSegnato(x[i], 0) : DatoScala(dove > 0 ? x[i] - c.LuceComplessiva : x[i], 0);
        T(2, r) = valore(a, 19 - (L(a) + 1) % 3);
        const std::string sk = DatoScalaSegnato(k[i], 0), sd = rt::format_number(d[i], " 0;-0");
        T(3, r) = valore(sk, 19 - (L(sk) + 2) % 4);
        T(4, r) = valore(sd, 19 - (L(sd) + 2) % 4);
    };
    for (int dove : {0, -1, 1})
        for (std::size_t i = 0; i < 2; ++i) {
            if (d[i] == 0) continue;
            const int qui = x[i] < 0 ? -1 : x[i] >= c.LuceComplessiva ? 1 : 0;
            if (qui == dove) riga(i, dove);
        }
    t.Celle = T;
    return t;
}

}  // namespace

std::vector<TabellaCarichiSG> TabelleCarichiGinocchioSG(const CarichiRelazioneSG& c) {
    std::vector<TabellaCarichiSG> out;
    struct Riga {
        const char* nome;
        const CaricoTrattoSG *car, *d;
    };
    std::vector<Riga> righe;
    if (c.LucePianerottoloSx + c.LuceSbalzoSx > 0) righe.push_back({"Pianer. sx", &c.GinocchioSxCar, &c.GinocchioSx});
    righe.push_back({"Campata", &c.GinocchioRampaCar, &c.GinocchioRampa});
    if (c.LucePianerottoloDx + c.LuceSbalzoDx > 0) righe.push_back({"Pianer. dx", &c.GinocchioDxCar, &c.GinocchioDx});
    TabellaCarichiSG t;
    t.Didascalia = " - Carichi agenti sulla Trave a ginocchio";
    t.Larghezze = "1170;1170;1170;1170;1170;1170;1170;1170;1170";
    TableCells T(9, 2 + static_cast<int>(righe.size()));
    T(1, 1) = "{\\f1\\fs16\\b0\\i Tratto}4";
    T(2, 1) = titolo("G", "1,perm", 4), T(3, 1) = titolo("G", "2,perm", 4), T(4, 1) = titolo("Q", "k1,var", 4);
    T(5, 1) = titolo("M", "k,torc", 5);
    T(6, 1) = titolo("G", "1,d,SLU", 4), T(7, 1) = titolo("G", "2,d,SLU", 4), T(8, 1) = titolo("Q", "k1,d,SLU", 4);
    T(9, 1) = titolo("M", "d,torc", 5);
    T(1, 2) = "{\\f1\\fs16\\i }1";
    const std::string um = senza_spazi(c.UMForza);
    for (int k : {2, 3, 4, 6, 7, 8}) T(k, 2) = unita(um + "/m] ", c.SI ? 3 : 4);
    for (int k : {5, 9}) T(k, 2) = unita(um + kPunto + "m/m] ", c.SI ? 2 : 3);
    int r = 2;
    for (const Riga& q : righe) {
        ++r;
        T(1, r) = nome(q.nome, 1);
        const std::array<double, 8> v{q.car->G1, q.car->G2, q.car->Qk, q.car->Torcente, q.d->G1, q.d->G2, q.d->Qk, q.d->Torcente};
        for (int k = 0; k < 8; ++k) {
            const std::string s = F0(v[static_cast<std::size_t>(k)]);
            T(k + 2, r) = valore(s, 6 - L(s) % 3);
        }
    }
    t.Celle = T;
    out.push_back(t);
    if (c.ForzaF1 != 0 || c.ForzaF2 != 0) out.push_back(concentrate(c, true));
    if (c.MomentoM1 != 0 || c.MomentoM2 != 0) out.push_back(concentrate(c, false));
    return out;
}

TabellaCarichiSG TabellaCarichiTestateSG(const CarichiRelazioneSG& c) {
    TabellaCarichiSG t;
    t.Didascalia = " - Carichi agenti sulle travi di testata";
    t.Larghezze = "3162;1228;1228;1228;1228;1228;1228";
    TableCells T(7, 4);
    T(1, 1) = "{\\f1\\fs16\\b0\\i Tratto}22";
    T(2, 1) = titolo("G", "1,perm", 5), T(3, 1) = titolo("G", "2,perm", 5);
    T(4, 1) = titolo("G", "1,d,SLU", 5), T(5, 1) = titolo("G", "2,d,SLU", 5);
    T(6, 1) = titolo("M", "d,sx", 5), T(7, 1) = titolo("M", "d,dx", 5);
    T(1, 2) = "{\\f1\\fs16\\i }1";
    const std::string um = senza_spazi(c.UMForza);
    for (int k = 2; k <= 5; ++k) T(k, 2) = unita(um + "/m] ", c.SI ? 4 : 5);
    for (int k = 6; k <= 7; ++k) T(k, 2) = unita(um + kPunto + "m] ", c.SI ? 4 : 5);
    const auto riga = [&](int r, const char* n, const std::array<double, 6>& v) {
        T(1, r) = nome(n, 2);
        for (int k = 0; k < 6; ++k) {
            // The characteristic loads as typed; the design ones whole.
            const std::string s = k < 3 ? DatoScala(v[static_cast<std::size_t>(k)], 0) : F0(v[static_cast<std::size_t>(k)]);
            T(k + 2, r) = valore(s, lead3(s));
        }
    };
    riga(3, "Testata sx", {c.PesoTestataSxCar, c.TompagnoTestataSxCar, c.PesoTestataSx, c.TompagnoTestataSx,
                           c.MomEstremoTestataSx, -c.MomEstremoTestataSx});
    riga(4, "Testata dx", {c.PesoTestataDxCar, c.TompagnoTestataDxCar, c.PesoTestataDx, c.TompagnoTestataDx,
                           c.MomEstremoTestataDx, -c.MomEstremoTestataDx});
    t.Celle = T;
    return t;
}

TabellaCarichiSG TabellaCarichiPianerottoloSG(const CarichiRelazioneSG& c) {
    // A lightened landing is reported per joist, a solid one per metre.
    const double b = c.SolaioAlleggerito == 1 ? c.InterasseTravetti / 100 : 1;
    TabellaCarichiSG t;
    t.Didascalia = " - Carichi agenti sul pianerottolo";
    t.Larghezze = "1317;1317;1316;1316;1316;1316;1316;1316";
    TableCells T(8, 3);
    T(1, 1) = titolo("G", "1,perm", 4), T(2, 1) = titolo("G", "2,perm", 4), T(3, 1) = titolo("Q", "k1,var", 4);
    T(4, 1) = titolo("G", "1,d,SLU", 4), T(5, 1) = titolo("G", "2,d,SLU", 4), T(6, 1) = titolo("Q", "k1,d,SLU", 4);
    T(7, 1) = titolo("M", "d,sx", 5), T(8, 1) = titolo("M", "d,dx", 5);
    const std::string um = senza_spazi(c.UMForza);
    for (int k = 1; k <= 6; ++k) T(k, 2) = unita(um + kM2, k == 5 ? (c.SI ? 3 : 4) : (c.SI ? 4 : 5));
    for (int k = 7; k <= 8; ++k) T(k, 2) = unita(um + kPunto + "m] ", c.SI ? 4 : 5);
    const std::array<double, 8> v{c.G1PianerottoloCar, c.G2PianerottoloCar, c.VariabileCar, c.G1Pianerottolo,
                                  c.G2Pianerottolo,    c.Variabile,         b * c.MomEstremoPianerottolo,
                                  b * -c.MomEstremoPianerottolo};
    for (int k = 0; k < 8; ++k) {
        const std::string s = F0(v[static_cast<std::size_t>(k)]);
        T(k + 1, 3) = valore(s, k == 1 || k == 4 ? lead5(s) : lead3(s));
    }
    t.Celle = T;
    return t;
}

TabellaCarichiSG TabellaCarichiGradinoSG(const CarichiRelazioneSG& c) {
    TabellaCarichiSG t;
    t.Didascalia = " - Carichi agenti sul gradino";
    t.Larghezze = "1755;1755;1755;1755;1755;1755";
    TableCells T(6, 3);
    T(1, 1) = titolo("G", "1,perm", 9), T(2, 1) = titolo("G", "2,perm", 9), T(3, 1) = titolo("Q", "k1,var", 9);
    T(4, 1) = titolo("G", "1,d,SLU", 9), T(5, 1) = titolo("G", "2,d,SLU", 9), T(6, 1) = titolo("Q", "k1,d,SLU", 9);
    // The values are one step's loads per metre of its length (the flight's per square metre
    // times the tread), so the units say per metre.
    const std::string um = senza_spazi(c.UMForza);
    for (int k = 1; k <= 6; ++k) T(k, 2) = unita(um + "/m] ", c.SI ? 7 : 8);
    const double ca = std::cos(c.AngoloRampa);
    const std::array<double, 6> v{c.G1GradinoCar, c.G2GradinoCar, c.QkGradinoCar, c.G1Gradino, c.G2Gradino, c.QkGradino};
    for (int k = 0; k < 6; ++k) {
        const std::string s = F0(ca * v[static_cast<std::size_t>(k)]);
        T(k + 1, 3) = valore(s, 13 - (L(s) + 4) % 5);
    }
    t.Celle = T;
    return t;
}

}  // namespace dunor
