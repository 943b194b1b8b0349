#include "modules/stair_knee_beam/report/scalag_tabella_armature.h"

#include <cmath>

#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

const std::string kSegno = "\xC3\xB8";  // ø

std::string cella(const std::string& t) {
    const std::string s = rt::trim(t).empty() ? "---" : rt::trim(t);
    return "{\\f1\\fs18 " + s + "}" + std::to_string(11 - (static_cast<int>(rt::len(s)) + 5) % 8);
}
// From the diameter sign to the end ("Staffe ø8/15" gives "ø8/15"); nothing without a sign.
std::string dal_segno(const std::string& s) {
    const auto p = s.find(kSegno);
    return p == std::string::npos ? std::string() : s.substr(p);
}

}  // namespace

std::string CombinaFerriSG(const std::string& S, const std::string& P) {
    const std::string s = rt::trim(S), p = rt::trim(P);
    if (s.empty() && p.empty()) return "---";
    if (s.empty()) return p;
    if (p.empty()) return s;
    const auto is = s.find(kSegno), ip = p.find(kSegno);
    if (is != std::string::npos && ip != std::string::npos && s.substr(is + kSegno.size()) == p.substr(ip + kSegno.size())) {
        const double n = rt::val(s.substr(0, is)) + rt::val(p.substr(0, ip));
        return rt::number_text(n) + p.substr(ip);
    }
    return s + "+" + p;
}

TableCells TabellaArmatureSG(const ArmatureTrattiSG& a) {
    TableCells T(6, 4);
    T(1, 1) = "{\\f1\\fs16\\b0\\i Tratto}10", T(2, 1) = "{\\f1\\fs16 Armatura inf.}3", T(3, 1) = "{\\f1\\fs16 Ferri Piegati}4";
    T(4, 1) = "{\\f1\\fs16 Armatura sup.}3", T(5, 1) = "{\\f1\\fs16 Ferri di Parete}2", T(6, 1) = "{\\f1\\fs16 Armatura Staffe}1";
    const bool sale = a.DislivelloPianerottoli > 0, scende = a.DislivelloPianerottoli < 0;
    const char* nomi[3] = {"Pianerottolo sx", "Rampa", "Pianerottolo dx"};
    const std::string inf[3] = {sale ? CombinaFerriSG(a.ArmFerInfAppS, a.ArmFerInf) : a.ArmFerInfAppS, a.ArmFerInf,
                                scende ? CombinaFerriSG(a.ArmFerInfAppD, a.ArmFerInf) : a.ArmFerInfAppD};
    const std::string sup[3] = {scende ? CombinaFerriSG(a.ArmFerAppS, a.ArmFerSup) : a.ArmFerAppS, a.ArmFerSup,
                                sale ? CombinaFerriSG(a.ArmFerAppD, a.ArmFerSup) : a.ArmFerAppD};
    const std::string par[3] = {a.ArmFeParGinS, a.ArmFeParGin, a.ArmFeParGinD};
    const std::string sta[3] = {dal_segno(a.StaffeGinocchioSx), dal_segno(a.StaffeGinocchio), dal_segno(a.StaffeGinocchioDx)};
    for (int r = 0; r < 3; ++r) {
        const std::size_t i = static_cast<std::size_t>(r);
        T(1, r + 2) = "{\\f1\\fs18\\b " + std::string(nomi[r]) + "}1";
        T(2, r + 2) = cella(inf[i] == "---" ? "" : inf[i]);
        T(3, r + 2) = cella(a.ArmFerSag);
        T(4, r + 2) = cella(sup[i] == "---" ? "" : sup[i]);
        T(5, r + 2) = cella(par[i]);
        T(6, r + 2) = cella(sta[i]);
    }
    return T;
}

}  // namespace dunor
