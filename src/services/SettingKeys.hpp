#pragma once

/// The settings that the services read. An empty address means that no request is made.
namespace orvalin::services::SettingKeys {

inline constexpr char kGameServer[] = "servers.game";
inline constexpr char kBannerServer[] = "servers.banner";
inline constexpr char kBannerPort[] = "servers.banner_port";
inline constexpr char kPromotionServer[] = "servers.promotion";
inline constexpr char kPromotionID[] = "servers.promotion_id";
inline constexpr char kConsentServer[] = "servers.consent";
inline constexpr char kEncryptionKey[] = "servers.encryption_key";

inline constexpr char kBannerUnit[] = "ads.banner_unit";
inline constexpr char kInterstitialUnit[] = "ads.interstitial_unit";
inline constexpr char kRewardedUnit[] = "ads.rewarded_unit";
inline constexpr char kMediationName[] = "ads.mediation_name";

inline constexpr char kAttributionKey[] = "attribution.developer_key";

}  // namespace orvalin::services::SettingKeys
