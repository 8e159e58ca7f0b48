/*
 * Sends real requests through the curl client to a server on loopback and checks what comes back
 * and what reached the server. A test first scripts answers for its paths, then exchanges. Sending
 * returns a pending slot, which stays empty until polling the client fills it, so the helpers poll
 * in a loop. A reply has three fields, an error text, a status and a body. A transport failure
 * shows as an error text with status 0 and no body.
 */
#include <gmock/gmock.h>

#include <thread>

#include "loopback/LoopbackServer.hpp"
#include "platform/web/CurlWeb.hpp"

namespace orvalin::platform {
namespace {

using Delivery = LoopbackServer::Delivery;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

class CurlWebTest : public testing::Test {
protected:
    WebReply Exchange(WebRequest request) {
        // The handle has to be held for the whole exchange, since letting go of it abandons the
        // request.
        const PendingReply reply = Client.Send(std::move(request));
        while (!reply->has_value()) Step();
        return **reply;
    }
    WebReply Get(const std::string& path) { return Exchange({.Url = Server.Address() + path}); }

    void Step() {
        Client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // Declared before the client, so it is destroyed after it and outlasts the client's
    // connections.
    LoopbackServer Server;
    CurlWeb Client;
};

TEST_F(CurlWebTest, CarriesBinaryBodiesBothWaysAndTakesAnErrorStatusForAReply) {
    // The length is given because the literal holds a zero byte, at which a plain conversion would
    // stop after "a".
    const std::string bytes("a\0\xFF", 3);
    Server.Answer("/echo", {bytes, 503});
    EXPECT_THAT(Exchange({Server.Address() + "/echo?x=1", "POST", {{"Content-Type", "a/b"}}, bytes}),
                FieldsAre("", 503, bytes));
    EXPECT_THAT(Server.Requests(), testing::ElementsAre(FieldsAre("POST", "/echo?x=1", "a/b", bytes, testing::_)));
    EXPECT_FALSE(Client.IsBusy());
}

TEST_F(CurlWebTest, FollowsRedirectsOnlyToWebAddresses) {
    Server.Answer("/page", {"arrived"});
    Server.Answer("/moved", {.Status = 302, .Location = "/page"});
    EXPECT_EQ(Get("/moved").Body, "arrived");

    // The server really listens on this port, so a failed gopher request cannot be put down to a
    // refused connection.
    const std::string hostAndPort = "127.0.0.1:" + std::to_string(Server.Port());
    const std::string foreign[] = {"file://" ORVALIN_ASSETS "/texts/reminders.toml",
                                   "gopher://" + hostAndPort + "/page"};
    // Each address is tried twice, as the target of a redirect and as the request's own address.
    for (const std::string& address : foreign) {
        Server.Answer("/moved", {.Status = 302, .Location = address});
        EXPECT_THAT(Get("/moved"), FieldsAre(testing::HasSubstr("not supported"), 0, "")) << address;
        EXPECT_TRUE(Exchange({.Url = address}).IsTransportFailure()) << address;
    }
    // An address without a scheme fails too, although curl by itself would take it for http.
    EXPECT_TRUE(Exchange({.Url = hostAndPort + "/page"}).IsTransportFailure());

    // A path that redirects to itself would go on for ever if the client followed redirects
    // without a limit.
    Server.Answer("/moved", {.Status = 302, .Location = "/moved"});
    EXPECT_TRUE(Get("/moved").IsTransportFailure());
}

TEST_F(CurlWebTest, SendsNothingToAServerWithASelfSignedCertificate) {
    LoopbackServer untrusted(LoopbackServer::Security::SelfSigned);
    untrusted.Answer("/page", {"arrived"});
    Server.Answer("/moved", {.Status = 302, .Location = untrusted.Address() + "/page"});
    // The second address starts at the plain server and gets to the untrusted one by a redirect,
    // so the certificate is checked on later hops as well.
    for (const std::string& url : {untrusted.Address() + "/page", Server.Address() + "/moved"}) {
        EXPECT_THAT(Exchange({.Url = url}), FieldsAre(testing::HasSubstr("certificate"), 0, "")) << url;
    }
    EXPECT_THAT(untrusted.Requests(), IsEmpty());
}

TEST_F(CurlWebTest, AReplyThatIsNotWholeIsATransportFailureWithoutABody) {
    Server.Answer("/cut", {.Body = "0123456789", .How = Delivery::CutOff});
    Server.Answer("/silent", {.How = Delivery::Never});
    Server.Answer("/long", {std::string(101, 'x')});
    const WebRequest requests[] = {{.Url = Server.RefusingAddress()},
                                   {.Url = Server.Address() + "/cut"},
                                   {.Url = Server.Address() + "/silent", .TimeoutSeconds = 0.1f},
                                   {.Url = Server.Address() + "/long", .MaxReplyBytes = 100}};
    for (const WebRequest& request : requests) {
        EXPECT_THAT(Exchange(request), FieldsAre(testing::Not(IsEmpty()), 0, "")) << request.Url;
    }
    // The limit is inclusive: 101 bytes fail against a limit of 100 above, but pass against 101.
    EXPECT_THAT(Exchange({.Url = Server.Address() + "/long", .MaxReplyBytes = 101}).Body, SizeIs(101));
}

TEST_F(CurlWebTest, ASilentServerHoldsUpNothingElseAndItsRequestCanBeAbandoned) {
    Server.Answer("/silent", {.How = Delivery::Never});
    PendingReply waiting = Client.Send({.Url = Server.Address() + "/silent"});
    while (Server.Requests().empty()) Step();
    EXPECT_EQ(Get("/missing").Status, 404);
    EXPECT_FALSE(waiting->has_value());
    EXPECT_TRUE(Client.IsBusy());

    // Dropping the handle is what cancels, and the client notices it at its next poll.
    waiting.reset();
    Client.Poll();
    EXPECT_FALSE(Client.IsBusy());
}

}  // namespace
}  // namespace orvalin::platform
