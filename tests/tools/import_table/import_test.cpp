/*
 * Runs the table importer on CSV text given directly or fetched from a small local server, and
 * checks the JSON it writes and the errors it throws. Run builds the settings and calls
 * ImportTable on an empty temporary folder; Written parses a result back. Good rows are repeated
 * to fill a table, and a faulty row is put after them so that the cell named in the message is
 * known. The failing cases also look at what is left on disk, as a refused import may change
 * nothing.
 */
#include "import_table/import.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <thread>

#include "engine/base/fatal.h"
#include "engine/base/json.h"
#include "engine/platform/files.h"
#include "support/temp_folder.h"

namespace ember {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

// A label, then three chests of five cells each: coins, gems, experience, shards and an item. The
// quoted comma, the quoted numbers and the CRLF ending put the CSV reader to work as well.
const std::string kChestRow = "\"Stage, any\",\"10\",1,2,3,\"A3\",20,2,3,4,W1,30,3,4,5,\"0\"\r\n";
// Columns C and D are a lowest and a highest count, and E lists enemies parted by spaces.
const std::string kTurnRow = "1,MB1,0,1,E1 E18,2,4,200,30,5\n";
const std::string kRewardRow = "1,100,200,0,2,1,1,5000,0.75,0.25" + Repeated(",0", 14) + "\n";

/// Answers one request on the loopback interface.
class OneShotServer {
public:
    /// An endless reply goes on sending until the other end stops taking it.
    OneShotServer(std::string_view status, std::string_view body, bool isEndless = false) {
        // The port stays 0, so the system picks a free one; getsockname then reads it back for the
        // host address.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        // Listening starts before the thread does, so a client that connects before accept is
        // reached waits in the queue and is not turned away.
        listen(socket_, 1);
        host = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));

        // The reply is built here and owned by the thread, since the views passed in may be gone
        // before it is sent.
        thread_ = std::thread([this, isEndless, reply = fmt::format("HTTP/1.0 {}\r\n\r\n{}", status, body)] {
            const int client = accept(socket_, nullptr, nullptr);
            // Reads up to the blank line that ends the request's headers. A failed accept makes
            // read fail too, which ends the loop.
            for (char c; !request_.ends_with("\r\n\r\n") && read(client, &c, 1) == 1;) request_ += c;
            // Without MSG_NOSIGNAL, a client that hangs up early would kill the test process with
            // SIGPIPE.
            send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            const std::string more(1 << 16, '1');
            while (isEndless && send(client, more.data(), more.size(), MSG_NOSIGNAL) > 0) {
            }
            // The reply states no length, so closing the connection is what tells the client that
            // the body is over.
            close(client);
        });
    }

    // The thread uses this object's members, so it has to be joined before they go.
    ~OneShotServer() {
        Request();
        close(socket_);
    }

    // Call this once the client is done. The shutdown wakes an accept that no client ever reached,
    // so the join cannot wait on it for ever; a connection already accepted has a socket of its
    // own and goes on. The request is read only after the join, so the two threads never touch it
    // at once.
    const std::string& Request() {
        shutdown(socket_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        return request_;
    }

    std::string host;

private:
    const int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    std::string request_;
    std::thread thread_;
};

struct Import : testing::Test {
    TempFolder assets;

    // Without CSV text the importer has to fetch the sheet from the host. The slash, ampersand and
    // space in the settings must be escaped in the address.
    void Run(const std::string& table, std::optional<std::string> csv, const std::string& host = "") {
        const std::string settings =
            fmt::format(R"({{"host": "{}", "tables": {{"{}": {{"ID": "a/b", "sheetName": "R&D 1"}}}}}})", host, table);
        ImportTable(table, Json::Parse(settings, "settings"), assets.Path(), csv);
    }

    Json Written(const std::string& name) { return Json::Parse(ReadFile(assets.Path() + "/" + name).value(), name); }
};

TEST_F(Import, FetchesTheChestSheetFromTheHost) {
    // The row "End" closes the table, so the notes after it must not be read.
    OneShotServer server("200 OK", "header\r\n" + Repeated(kChestRow, 12) + "\"End\"\r\nnotes");
    Run("chests-elite", std::nullopt, server.host);
    EXPECT_THAT(server.Request(), HasSubstr("GET /spreadsheets/d/a%2Fb/gviz/tq?tqx=out:csv&sheet=R%26D%201 "));

    const Json chests = Written("tables/star_chests_elite.json")["data"];
    // Twelve rows of three chests. Index 33 is 11 * 3 + 0, the first chest of stage 12; its star
    // value of 15 is not in the row.
    ASSERT_EQ(chests.Size(), 36u);
    EXPECT_EQ(chests[33].Dump(),
              R"({"stageID":12,"starValue":15,"coinValue":10,"gemValue":1,"expValue":2,"shardValue":3,"itemID":18})");
    // W1 is item 0, whereas a cell holding 0 means no item and becomes -1.
    EXPECT_EQ(chests[1].Get<int>("itemID"), 0);
    EXPECT_EQ(chests[2].Get<int>("itemID"), -1);
}

TEST_F(Import, WritesTheDefenseTables) {
    Run("defense-levels", "header\n" + Repeated(kTurnRow, 150));
    // 150 rows are 10 levels of 5 waves of 3 turns, so this reads the very last row.
    EXPECT_EQ(Written("DefenseMode/Level10.json")["waves"][4]["turns"][2]["enemySau"].Dump(), R"(["E1","E18"])");
    Run("defense-rewards", "header\n" + Repeated(kRewardRow, 10));
    EXPECT_EQ(Written("tables/defense_rewards.json")["rewardInFirstWins"][9].As<int>(), 5000);
}

TEST_F(Import, AFaultNamesItsCellAndChangesNothing) {
    // The header is row 1, so what is added after 4 chest rows stands in row 6, and after 149
    // turns in row 151. In "5,10,1x" the third cell is therefore C6.
    const std::string chests = "header\n" + Repeated(kChestRow, 4), turns = "header\n" + Repeated(kTurnRow, 149);
    const std::array<std::string, 3> cases[] = {
        {"chests-normal", chests + "5,10,1x", "cell C6: \"1x\" is not a count"},
        {"chests-normal", chests + "5,10,1,2,3,R17", "cell F6: there is no item R17"},
        {"chests-normal", chests + "5,10,1,2,3, W1", "cell F6: there is no item  W1"},
        {"chests-normal", chests + "5,10,1,2,3,Sword", "cell F6: there is no item Sword"},
        {"defense-rewards", "header\n1,100,200,0,2,1,1,5000" + Repeated(",0", 16), "cell I2: no star of gear has"},
        {"chests-normal", chests + "End\n" + Repeated(kChestRow, 8), "cell B6: it is missing"},
        {"defense-levels", turns + "1,MB1,2,1", "cell D151: it is below its minimum"},
        {"defense-levels", turns + "1,MB1,0,1,E1 E99", "cell E151: there is no enemy E99"},
        {"chests-normal", chests + "5,\"1\"\"2\"", "cell B6: \"1\"2\" is not a count"},
    };
    for (const auto& row : cases)
        EXPECT_THAT([&] { Run(row[0], row[1]); }, ThrowsMessage<FatalError>(HasSubstr(row[2])));

    // The body is a complete table, so only the status can be the reason to refuse it.
    OneShotServer server("404 Not Found", "header\n" + Repeated(kChestRow, 12));
    EXPECT_THROW(Run("chests-normal", std::nullopt, server.host), FatalError);
    EXPECT_THAT([&] { Run("chests-normal", std::nullopt); }, ThrowsMessage<FatalError>(HasSubstr("host: set it")));
    // A host may hold only the scheme, the address and the port: a path, a user name, a fragment
    // or another scheme is refused.
    for (const std::string& host : std::array<std::string, 4>{server.host + "/other?", "http://user@127.0.0.1",
                                                              server.host + "#", "file:///etc"}) {
        EXPECT_THAT([&] { Run("chests-normal", std::nullopt, host); }, ThrowsMessage<FatalError>(HasSubstr("host:")))
            << host;
    }
    // Holds after all the failures above, so a table has to be checked in full before its first
    // file is written.
    EXPECT_TRUE(std::filesystem::is_empty(assets.Path()));
}

TEST_F(Import, AFileThatCannotBeWrittenOrReplacedLeavesTheOthersAsTheyWere) {
    const std::string levels = assets.Path() + "/DefenseMode/";
    // The first cannot be written beside its old one; the second is written, but cannot take the place of the old.
    for (const std::string blocked : {"Level5.json.next/x", "Level6.json/x"}) {
        std::filesystem::remove_all(levels);
        // A folder stands where a file should go. It has something in it, so it cannot simply be
        // replaced either.
        std::filesystem::create_directories(levels + blocked);
        for (int level = 1; level <= 4; ++level)
            ASSERT_TRUE(ReplaceFile(fmt::format("{}Level{}.json", levels, level), "old", false));
        EXPECT_THAT([&] { Run("defense-levels", "header\n" + Repeated(kTurnRow, 150)); },
                    ThrowsMessage<FatalError>(HasSubstr(blocked.substr(0, 11))));
        for (int level = 1; level <= 4; ++level)
            EXPECT_EQ(ReadFile(fmt::format("{}Level{}.json", levels, level)), "old");
        // Of the new files none may stay, neither a finished level nor a half-way .next file.
        std::set<std::string> left, expected{blocked.substr(0, blocked.find('/'))};
        for (int level = 1; level <= 4; ++level) expected.insert(fmt::format("Level{}.json", level));
        for (const auto& entry : std::filesystem::directory_iterator(levels)) left.insert(entry.path().filename());
        EXPECT_EQ(left, expected);
    }
}

TEST_F(Import, AnEndlessReplyIsRefused) {
    // The server stops sending only when the importer hangs up, so without a limit on the reply
    // this test would not end.
    OneShotServer server("200 OK", "header\n", /*isEndless=*/true);
    EXPECT_THAT([&] { Run("chests-normal", std::nullopt, server.host); },
                ThrowsMessage<FatalError>(HasSubstr("the reply is longer than")));
    EXPECT_TRUE(std::filesystem::is_empty(assets.Path()));
}

}  // namespace
}  // namespace ember
