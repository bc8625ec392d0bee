// The shell shows the postage rules in the user panel's place and brings
// the user panel back when they are left.
#include "browse_panel_fixture.h"
#include "user/panels/user_information_panel.h"

#include <QPushButton>

namespace mvq::test {
namespace {

class PostageRulesOpening : public BrowsePanelTest {};

TEST_F(PostageRulesOpening, ViewPostageRulesOpensTheRulesAndReturnShowsTheUserPanelAgain) {
    openPanel();
    UserInformationPanel user(state, doubles.platform);
    panel->openPostageRules(&user);
    auto *rules = topLevel("PostageRulesPanel");
    ASSERT_NE(rules, nullptr);
    EXPECT_FALSE(user.isVisible());
    QTest::mouseClick(rules->findChild<QPushButton *>(QStringLiteral("cmdPostageReturn")), Qt::LeftButton);
    EXPECT_TRUE(user.isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(topLevel("PostageRulesPanel"), nullptr);
}

} // namespace
} // namespace mvq::test
