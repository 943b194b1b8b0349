// The shared project body: a body and an options block written and read back to the byte, and
// the bodies refused before the record they would fill changes.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "common/util/corpo_progetto.h"
#include "runtime/errors.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

// A module's body in small: two switches, a text line, an array of check boxes and the boxes.
struct Corpo {
    int Modo = 0;
    int Scelta = 0;
    std::string Nome;
    std::array<int, 3> Favorevole{};
    std::array<std::string, 3> Testi{};
    bool operator==(const Corpo&) const = default;
};

template <class D, class C>
void righe(D& d, C& c) {
    c.interruttore("Modo", d.Modo, 1);
    c.interruttore("Scelta", d.Scelta, 2);
    c.riga(d.Nome);
    c.interruttori("Favorevole", d.Favorevole, 2);
    c.caselle(d.Testi);
}
constexpr std::size_t kRighe = 9;

// The box reading of a module: the point written becomes the user's separator.
std::string casella(std::string_view riga, char sep) {
    std::string t(riga);
    for (char& c : t)
        if (c == '.') c = sep;
    return t;
}

fs::path file(const std::string& nome) {
    fs::create_directories(testing::temp_root());
    return testing::temp_root() / nome;
}

fs::path scrivi_righe(const std::string& nome, const std::vector<std::string>& righe) {
    const fs::path p = file(nome);
    std::ofstream out(p, std::ios::binary);
    for (const std::string& r : righe) out << r << "\r\n";
    return p;
}

std::string bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Reads a body as a module does: the whole count first, then into a fresh record.
Corpo leggi(rt::TextFileReader& f) {
    RichiediRighe(f, kRighe, "the test body needs");
    Corpo d;
    LetturaCorpo c(f, ',', casella);
    righe(d, c);
    return d;
}

int errore(auto&& chiamata) {
    try {
        chiamata();
    } catch (const rt::Error& e) {
        return e.number();
    }
    return 0;
}

TEST(CorpoProgetto, BodyReadAndWrittenBackToTheByte) {
    const fs::path a = scrivi_righe("a.txt", {"1", " 2 ", "  Argilla  ", "0", "2", "1", "2.5", "", "testo"});
    rt::TextFileReader f(a);
    const Corpo d = leggi(f);
    EXPECT_EQ(d.Modo, 1);
    EXPECT_EQ(d.Scelta, 2);
    EXPECT_EQ(d.Nome, "Argilla");
    EXPECT_EQ(d.Favorevole, (std::array<int, 3>{0, 2, 1}));
    EXPECT_EQ(d.Testi, (std::array<std::string, 3>{"2,5", "", "testo"}));
    EXPECT_EQ(f.lines_read(), kRighe);

    // Written as the window would (box texts back with the point) and read again: the same
    // record, and a second writing the same bytes as the first.
    const auto salva = [](const fs::path& p, const Corpo& d) {
        rt::TextFileWriter w(p);
        ScritturaCorpo c(w, nullptr, [](std::string_view t) {
            std::string s(t);
            for (char& ch : s)
                if (ch == ',') ch = '.';
            return s;
        });
        righe(d, c);
        w.close();
    };
    salva(file("b.txt"), d);
    rt::TextFileReader g(file("b.txt"));
    const Corpo e = leggi(g);
    EXPECT_EQ(e, d);
    salva(file("c.txt"), e);
    EXPECT_EQ(bytes(file("c.txt")), bytes(file("b.txt")));
}

TEST(CorpoProgetto, ShortBodyRefusedBeforeAnyLineIsTaken) {
    rt::TextFileReader f(scrivi_righe("corto.txt", {"1", "2", "Argilla", "0", "2", "1", "2.5", ""}));
    EXPECT_EQ(errore([&] { (void)leggi(f); }), rt::kPastEndOfFile);
    EXPECT_EQ(f.lines_read(), 0u);
}

// A switch takes a whole number from 0 to its maximum, with either separator; anything else
// stops the reading at that line.
TEST(CorpoProgetto, SwitchLines) {
    struct Caso {
        const char* riga;
        int massimo;
        int atteso;  // -1: refused
    };
    const Caso casi[] = {
        {"0", 1, 0},   {" 1 ", 1, 1}, {"1,0", 1, 1}, {"1.0", 2, 1}, {"2", 2, 2},  {"2", 1, -1},
        {"-1", 2, -1}, {"0,5", 2, -1}, {"", 1, -1},  {"x", 1, -1},  {"1x", 1, -1}, {"1.0.0", 2, -1},
    };
    for (const Caso& c : casi) {
        rt::TextFileReader f(scrivi_righe("s.txt", {c.riga}));
        LetturaCorpo l(f);
        int v = 7;
        const int n = errore([&] { l.interruttore("Modo", v, c.massimo); });
        if (c.atteso < 0) {
            EXPECT_EQ(n, rt::kInvalidCall) << '"' << c.riga << '"';
            EXPECT_EQ(v, 7) << '"' << c.riga << '"';
        } else {
            EXPECT_EQ(n, 0) << '"' << c.riga << '"';
            EXPECT_EQ(v, c.atteso) << '"' << c.riga << '"';
        }
    }
}

using T = VoceOpzione::Tipo;
constexpr VoceOpzione kVoci[] = {
    OpzIntero16("FiMinPrinc", &OM::FiMinPrinc, &OM::OpzFiMinPrinc),
    OpzDecimale(&OM::AncorL, &OM::OpzAncorL),
    OpzIntero("TipoEstremi", &OM::TipoEstremi, &OM::OpzTipoEstremi),
    OpzInterruttore(&OM::Intonaco, &OM::OpzIntonaco),
    OpzInterruttore(&OM::Muratura, &OM::OpzMuratura, T::Vero),
    OpzTipoFiniture(),
    OpzIntero("NumSezCampata", &OM::NumSezCampata, &OM::OpzNumSez, true),
};

TEST(CorpoProgetto, OptionsWrittenFromTheWorkingValuesAndReadIntoTheStoredOnes) {
    StatoOpzioniModulo o;
    o.FiMinPrinc = 12;
    o.AncorL = 30;
    o.TipoEstremi = 3;
    o.Intonaco = true;
    o.Muratura = true;
    o.NumSezCampata = 10;
    {
        rt::TextFileWriter w(file("o.txt"));
        ScriviOpzioni(w, kVoci, o, 2);
        w.close();
    }
    // Print # of each number; the flag as -1, the switch as 1.
    EXPECT_EQ(bytes(file("o.txt")), " 12 \r\n 30 \r\n 3 \r\n 1 \r\n-1 \r\n 2 \r\n 10 \r\n");

    StatoOpzioniModulo n;
    int tipo = 0;
    rt::TextFileReader f(file("o.txt"));
    LeggiOpzioni(f, kVoci, n, &tipo);
    EXPECT_EQ(n.OpzFiMinPrinc, 12);
    EXPECT_EQ(n.OpzAncorL, 30);
    EXPECT_EQ(n.OpzTipoEstremi, 3);
    EXPECT_TRUE(n.OpzIntonaco);
    EXPECT_TRUE(n.OpzMuratura);
    EXPECT_EQ(n.OpzNumSez, 10);
    EXPECT_EQ(tipo, 2);
    // Only the stored values move.
    EXPECT_EQ(n.FiMinPrinc, 0);
    EXPECT_FALSE(n.Intonaco);
}

// Whole numbers: a kept real as it stands, an int rounded to the nearest (halves to even) or cut.
TEST(CorpoProgetto, OptionWholeNumbers) {
    rt::TextFileReader f(scrivi_righe("w.txt", {"12,5", "2", "2.5", "0", "0", "1", "7,9"}));
    StatoOpzioniModulo n;
    LeggiOpzioni(f, kVoci, n);
    EXPECT_EQ(n.OpzFiMinPrinc, 12.5);
    EXPECT_EQ(n.OpzTipoEstremi, 2);
    EXPECT_EQ(n.OpzNumSez, 7);
}

// A block cut short or with a line that holds no finite number leaves the options as they were;
// with its line check, a short block is refused before its first line is read.
TEST(CorpoProgetto, OptionsRefusedLeaveTheStoredValues) {
    struct Caso {
        std::vector<std::string> righe;
        const char* corto;
        int errore;
    };
    const Caso casi[] = {
        {{"12", "30", "3", "1", "0", "2"}, nullptr, rt::kPastEndOfFile},
        {{"12", "30", "3", "1", "0", "2"}, "the test options need", rt::kPastEndOfFile},
        {{"1e400", "30", "3", "1", "0", "2", "10"}, nullptr, rt::kOverflow},
        {{"12", "30", "3", "1", "0", "-1e400", "10"}, "the test options need", rt::kOverflow},
    };
    for (const Caso& c : casi) {
        rt::TextFileReader f(scrivi_righe("r.txt", c.righe));
        StatoOpzioniModulo o;
        o.OpzFiMinPrinc = 8;
        o.OpzTipoEstremi = 1;
        int tipo = 1;
        const StatoOpzioniModulo prima = o;
        EXPECT_EQ(errore([&] { LeggiOpzioni(f, kVoci, o, &tipo, c.corto); }), c.errore);
        EXPECT_EQ(o, prima);
        EXPECT_EQ(tipo, 1);
        if (c.corto && c.errore == rt::kPastEndOfFile) {
            EXPECT_EQ(f.lines_read(), 0u);
        }
    }
}

// A whole number beyond 16 bits (or beyond the option's bounds) is read as it stands, so that a
// project holding one opens and its save writes the line back as it was.
TEST(CorpoProgetto, OptionsBeyondSixteenBitsAreReadAsTheyStand) {
    const std::string righe = " 1000000 \r\n 30 \r\n-40000 \r\n 1 \r\n 0 \r\n 40000 \r\n 99999 \r\n";
    std::ofstream(file("b.txt"), std::ios::binary) << righe;
    StatoOpzioniModulo n;
    int tipo = 0;
    {
        rt::TextFileReader f(file("b.txt"));
        LeggiOpzioni(f, kVoci, n, &tipo);
    }
    EXPECT_EQ(n.OpzFiMinPrinc, 1e6);
    EXPECT_EQ(n.OpzTipoEstremi, -40000);
    EXPECT_EQ(tipo, 40000);
    EXPECT_EQ(n.OpzNumSez, 99999);
    n.FiMinPrinc = n.OpzFiMinPrinc;
    n.AncorL = n.OpzAncorL;
    n.TipoEstremi = n.OpzTipoEstremi;
    n.Intonaco = n.OpzIntonaco;
    n.NumSezCampata = n.OpzNumSez;
    {
        rt::TextFileWriter w(file("b2.txt"));
        ScriviOpzioni(w, kVoci, n, tipo);
        w.close();
    }
    EXPECT_EQ(bytes(file("b2.txt")), righe);
}

}  // namespace
}  // namespace dunor
