#pragma once

// The parts of the project information that are checked out one by one (module
// ProjectInfoModule): the fields of the project information form (1 to 14) and
// of the contract form (15 to 26).
enum VYNOperateSyncType : int {
    ostProjectName = 1,
    ostProjectType = 2,
    ostProjectCode = 3,
    ostPersonInCharge = 4,
    ostOwner = 5,
    ostSector = 6,
    ostBidStatus = 7,
    ostFloorArea = 8,
    ostNetFloorArea = 9,
    ostTenderDocumentsReceived = 10,
    ostTenderDate = 11,
    ostRuleTerritory = 12,
    ostProjectRegion = 13,
    ostRemarks = 14,
    ostContractTitle = 15,
    ostContractPaymentType = 16,
    ostLOANumber = 17,
    ostContractSum = 18,
    ostDateAwarded = 19,
    ostEmployer = 20,
    ostRetentionSum = 21,
    ostMaximumRetentionSum = 22,
    ostCommencementDate = 23,
    ostCompletionDate = 24,
    ostProgressClaimInterval = 25,
    ostClaimCutOffDate = 26,
    // Every part from 1 to 26.
    ostAll = 27
};
