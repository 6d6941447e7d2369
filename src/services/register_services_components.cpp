/*
 * Enters the service components in the component registry under the names that templates use,
 * together with the fields and references a template may set on them. A flag makes every call
 * after the first return at once.
 */
#include "services/register_services_components.h"

#include "platform/scene/component_registry.h"
#include "services/ad_banner_item.h"
#include "services/ads/ad_mediation_network.h"
#include "services/ads_manager.h"
#include "services/analytic_helper.h"
#include "services/crash/exception_handler.h"
#include "services/device/android_tool.h"
#include "services/device/ios_tool.h"
#include "services/device/vibration.h"
#include "services/net/net_manager.h"
#include "services/open_ad_manager.h"
#include "services/promo/ad_banner.h"
#include "services/promo/gif_image.h"
#include "services/push/android_callback.h"
#include "services/push/daily_push.h"
#include "services/remote/cloud_suite.h"
#include "services/remote_data.h"

namespace qv::game {

void registerServicesComponents() {
    // The flag lasts as long as the process, not one game context.
    static bool done = false;
    if (done) return;
    done = true;
    // Templates refer to the string, not to the C++ name, so changing the string breaks them while
    // renaming the class does not. A new CHANNEL value needs its own entry in the list before a
    // template can name it.
    ComponentRegistry::define<AnalyticHelper>("AnalyticHelper")
        .field("Debug", &AnalyticHelper::Debug)
        .enumField(
            "Channel", &AnalyticHelper::Channel,
            {{"Pelk", AnalyticHelper::CHANNEL::Pelk}, {"OTHER", AnalyticHelper::CHANNEL::OTHER}});
    // No fields here: the values come from the defaults, the preferences and the remote
    // configuration.
    ComponentRegistry::define<RemoteData>("RemoteData");
    ComponentRegistry::define<CloudSuite>("CloudSuite");
    ComponentRegistry::define<AdMediationNetwork>("AdMediationNetwork");
    ComponentRegistry::define<AdsManager>("AdsManager")
        .reference<AdNetwork>("mAdNetwork", &AdsManager::mAdNetwork);
    ComponentRegistry::define<OpenAdManager>("OpenAdManager");
    ComponentRegistry::define<AdBanner>("AdBanner");
    ComponentRegistry::define<GifImage>("GifImage");
    // showPlacement is a plain value, while the three references point to other components, each
    // registered with the type it must have.
    ComponentRegistry::define<AdBannerItem>("AdBannerItem")
        .field("showPlacement", &AdBannerItem::showPlacement)
        .reference<GifImage>("gifImage", &AdBannerItem::gifImage)
        .reference<Text>("textName", &AdBannerItem::textName)
        .reference<Button>("button", &AdBannerItem::button);
    ComponentRegistry::define<ExceptionHandler>("ExceptionHandler")
        .field("IsHandler", &ExceptionHandler::IsHandler)
        .field("IsQuitWhenException", &ExceptionHandler::IsQuitWhenException);
    // Nothing to set from a template, since onStart reads the reminder times from the
    // configuration file.
    ComponentRegistry::define<DailyPush>("DailyPush");
    ComponentRegistry::define<AndroidCallback>("AndroidCallback");
    ComponentRegistry::define<IOSCallback>("IOSCallback");
    ComponentRegistry::define<AndroidTool>("AndroidTool");
    ComponentRegistry::define<IOSTool>("IOSTool");
    ComponentRegistry::define<VibrationBehaviour>("VibrationBehaviour");
    ComponentRegistry::define<NetManager>("NetManager");
}

}  // namespace qv::game
